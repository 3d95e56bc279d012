// A value parameter gets a copy; a reference parameter writes the caller's element.
// EXIT inside the sub ends only the sub.
// expect: SCRIPT.SUBINDEX\tCONST SINT32\t1
// expect: SCRIPT.A\tVAR SINT32\t7
// expect: SCRIPT.B\tVAR SINT32\t8
// expect: SCRIPT.TAIL\tVAR SINT32\t1
SCRIPT/
DECLARATION
VAR SINT32 A, B, TAIL;
SUB TWICE(SINT32 V; VAR SINT32 R);
IMPLEMENTATION
Mov(7, A)
CallSub(TWICE, A, B)
Inc(TAIL)
SCRIPT\
SCRIPT.TWICE/
DECLARATION
IMPLEMENTATION
Inc(V)
Mov(V, R)
Exit
Inc(R)
SCRIPT.TWICE\
