// Strings concatenate, a CHAR takes a string's first character, equality is case-sensitive.
// expect: SCRIPT.S\tVAR STRING\t"abc"
// expect: SCRIPT.T\tVAR STRING\t"abcdef"
// expect: SCRIPT.U\tVAR STRING\t"a"
// expect: SCRIPT.C\tVAR CHAR\t97
// expect: SCRIPT.SAME\tVAR UINT8\t1
// expect: SCRIPT.CASED\tVAR UINT8\t0
// expect: SCST\tCONST STRING\t"abc"
// expect: SCST\tCONST STRING\t"def"
// expect: SCST\tCONST STRING\t"ABC"
SCRIPT/
DECLARATION
VAR STRING S, T, U;
VAR CHAR C;
VAR UINT8 SAME, CASED;
IMPLEMENTATION
Mov('abc', S)
Add(S, 'def', T)
Mov(T, C)
Mov(C, U)
IsEqu(C, S)
Inc(SAME)
IsEqu(S, 'ABC')
Inc(CASED)
SCRIPT\
