// A BREAK needs a test after a loop head.
// exit: 1
// expect: 0\t0\tERROR_COMP_06: BREAK keyword must be placed in a sub-test block\t  
SCRIPT/
DECLARATION
VAR SINT32 I;
IMPLEMENTATION
Inc(I)
Break
SCRIPT\
