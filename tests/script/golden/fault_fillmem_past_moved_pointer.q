// A pointer moved past the end of its block reaches no byte: FILLMEM through it stops the run.
// exit: 3
// expect: quillet: Access outside the script memory in FILLMEM (line 10, char 8)
SCRIPT/
DECLARATION
POINTER SINT32 P;
CONST UINT8 ALLSET = 255;
IMPLEMENTATION
GetMem(16, P)
MovPt(20, P)
FillMem(ALLSET, 1, P)
SCRIPT\
