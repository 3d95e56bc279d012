// A sub of two parameters called with one value.
// exit: 1
// expect: 8\t8\tERROR_COMP_03: invalid function argument count\tcount expected: 3 - found 2  
SCRIPT/
DECLARATION
VAR SINT32 A;
SUB S(SINT32 X, Y);
IMPLEMENTATION
CallSub(S, A)
SCRIPT\
SCRIPT.S/
DECLARATION
IMPLEMENTATION
SCRIPT.S\
