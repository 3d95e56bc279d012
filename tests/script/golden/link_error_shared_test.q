// Two BREAKs cannot share one test.
// exit: 1
// expect: 0\t0\tERROR_COMP_06: BREAK keyword must be placed in a sub-test block\t  
SCRIPT/
DECLARATION
VAR SINT32 I;
VAR UINT8 F;
IMPLEMENTATION
WhileLess(I, 3)
BEGIN
Inc(I)
If(F)
BEGIN
Break
Break
END
END
SCRIPT\
