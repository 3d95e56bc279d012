// FOR runs B - A + 1 times; nested blocks multiply; FOR (5, 4) runs nothing.
// expect: SCRIPT.INNER\tVAR SINT32\t30
// expect: SCRIPT.OUTER\tVAR SINT32\t3
// expect: SCRIPT.NONE\tVAR SINT32\t0
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t3
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t9
// expect: ICST\tCONST SINT32\t5
// expect: ICST\tCONST SINT32\t4
SCRIPT/
DECLARATION
VAR SINT32 INNER, OUTER, NONE;
IMPLEMENTATION
For(1, 3)
BEGIN
Inc(OUTER)
For(0, 9)
BEGIN
Inc(INNER)
END
END
For(5, 4)
Inc(NONE)
SCRIPT\
