// CONTINUE lands on the loop's END and tests again; BREAK leaves after the END.
// expect: SCRIPT.I\tVAR SINT32\t6
// expect: SCRIPT.N\tVAR SINT32\t4
// expect: SCRIPT.SKIPPED\tVAR SINT32\t1
// expect: SCRIPT.AFTER\tVAR SINT32\t1
// expect: ICST\tCONST SINT32\t10
// expect: ICST\tCONST SINT32\t3
// expect: ICST\tCONST SINT32\t6
SCRIPT/
DECLARATION
VAR SINT32 I, N, SKIPPED, AFTER;
IMPLEMENTATION
WhileLess(I, 10)
BEGIN
Inc(I)
IsEqu(I, 3)
BEGIN
Inc(SKIPPED)
Continue
END
IsEqu(I, 6)
Break
Inc(N)
END
Inc(AFTER)
SCRIPT\
