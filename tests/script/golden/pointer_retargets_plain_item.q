// ASSIGNPT re-targets an item that is not a POINTER too: every later argument naming A reaches B.
// expect: SCRIPT.A\tVAR UINT8\t7
// expect: SCRIPT.B\tVAR UINT8\t7
// expect: ICST\tCONST SINT32\t7
SCRIPT/
DECLARATION
VAR UINT8 A, B;
IMPLEMENTATION
AssignPt(B, A)
Mov(7, A)
SCRIPT\
