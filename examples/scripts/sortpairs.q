// Sorts a small table with a sub that orders two bytes in place: its parameters are
// references, so the sub works on the table's own elements.
SCRIPT/
DECLARATION
INIT UINT8 TABLE[5] = (9 | 3 | 7 | 1 | 5);
VAR SINT32 I, J;
SUB SORT2(VAR UINT8 A, B);
IMPLEMENTATION
// every pass carries the largest remaining value to the end
For(1, 4)
BEGIN
Mov(0, I)
Mov(1, J)
For(1, 4)
BEGIN
CallSub(SORT2, [TABLE^I], [TABLE^J])
Inc(I)
Inc(J)
END
END
SCRIPT\

SCRIPT.SORT2/
DECLARATION
VAR UINT8 KEEP;
IMPLEMENTATION
IsOver(A, B)
BEGIN
Mov(A, KEEP)
Mov(B, A)
Mov(KEEP, B)
END
SCRIPT.SORT2\
