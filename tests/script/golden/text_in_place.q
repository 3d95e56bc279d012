// A text destination that is also an operand: parts, case and concatenation read it before writing.
// expect: SCRIPT.L\tINIT STRING\t"abcd"
// expect: SCRIPT.R\tINIT STRING\t"def"
// expect: SCRIPT.U\tINIT STRING\t"ABCXYZ"
// expect: SCRIPT.D\tINIT STRING\t"xabab"
// expect: ICST\tCONST SINT32\t4
// expect: ICST\tCONST SINT32\t3
// expect: SCST\tCONST STRING\t"x"
SCRIPT/
DECLARATION
INIT STRING L = 'abcdef', R = 'abcdef', U = 'abcXYZ', D = 'ab';
IMPLEMENTATION
StrLeft(L, 4, L)
StrRight(R, 3, R)
UpCase(U, U)
StrAdd(D, D, D)
StrAdd('x', D, D)
SCRIPT\
