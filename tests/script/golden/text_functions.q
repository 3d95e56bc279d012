// Text families and number/text conversions at their edges: lengths truncated to the destination,
// counts clipped, ASCII-only case, minimum hex digits 1/2/4, 15 digits of a FLOAT32 rounded half up.
// expect: SCRIPT.S\tVAR STRING\t"abcdef"
// expect: SCRIPT.LONG\tVAR STRING\t"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
// expect: SCRIPT.EMPTY\tVAR STRING\t""
// expect: SCRIPT.LEFT2\tVAR STRING\t"ab"
// expect: SCRIPT.LEFT10\tVAR STRING\t"abcdef"
// expect: SCRIPT.LEFTNEG\tVAR STRING\t""
// expect: SCRIPT.RIGHT2\tVAR STRING\t"ef"
// expect: SCRIPT.UP\tVAR STRING\t"ABCXYZ"
// expect: SCRIPT.LOW\tVAR STRING\t"abcxyz"
// expect: SCRIPT.MINUS5\tVAR STRING\t"-5"
// expect: SCRIPT.UMAX\tVAR STRING\t"4294967295"
// expect: SCRIPT.TENTHTEXT\tVAR STRING\t"0.100000001490116"
// expect: SCRIPT.TIETEXT\tVAR STRING\t"0.188369750976563"
// expect: SCRIPT.BIGTEXT\tVAR STRING\t"1.12589990684262E15"
// expect: SCRIPT.EDGETEXT\tVAR STRING\t"562949953421312"
// expect: SCRIPT.SMALLTEXT\tVAR STRING\t"0.00048828125"
// expect: SCRIPT.TINYTEXT\tVAR STRING\t"6.103515625E-5"
// expect: SCRIPT.HEXBEEF\tVAR STRING\t"0xBEEF"
// expect: SCRIPT.HEX0\tVAR STRING\t"0x0"
// expect: SCRIPT.HEX16\tVAR STRING\t"0x0A"
// expect: SCRIPT.HEX32\tVAR STRING\t"0x000A"
// expect: SCRIPT.HEXF\tVAR STRING\t"0x3F800000"
// expect: SCRIPT.LEN0\tVAR UINT8\t0
// expect: SCRIPT.LEN300\tVAR UINT8\t44
// expect: SCRIPT.SAMETXT\tVAR UINT8\t1
// expect: SCRIPT.SAMESTRS\tVAR UINT8\t0
// expect: SCRIPT.POSC\tVAR SINT32\t3
// expect: SCRIPT.POSZ\tVAR SINT32\t0
// expect: SCRIPT.POSCODE\tVAR SINT32\t2
// expect: SCRIPT.BAD\tVAR SINT32\t0
// expect: SCRIPT.BIG\tVAR SINT32\t0
// expect: SCRIPT.NEGHEX\tVAR SINT32\t-16
// expect: SCRIPT.ALLF\tVAR UINT32\t4294967295
// expect: SCRIPT.F\tVAR FLOAT32\t12.5
// expect: SCRIPT.C\tVAR CHAR\t99
// expect: SCRIPT.Z\tVAR CHAR\t122
// expect: SCRIPT.EUP\tVAR CHAR\t233
// expect: SCRIPT.E\tINIT CHAR\t233
// expect: SCRIPT.CODE\tINIT UINT8\t98
// expect: SCRIPT.ZERO8\tINIT UINT8\t0
// expect: SCRIPT.M5\tINIT SINT8\t-5
// expect: SCRIPT.W10\tINIT UINT16\t10
// expect: SCRIPT.U32MAX\tINIT UINT32\t4294967295
// expect: SCRIPT.BEEF\tINIT UINT32\t48879
// expect: SCRIPT.D10\tINIT UINT32\t10
// expect: SCRIPT.TENTH\tCONST FLOAT32\t0.1
// expect: SCRIPT.TIE\tCONST FLOAT32\t0.18836975
// expect: SCRIPT.ONE\tCONST FLOAT32\t1
// expect: SCRIPT.P49\tCONST FLOAT32\t5.6294995e+14
// expect: SCRIPT.P50\tCONST FLOAT32\t1.1258999e+15
// expect: SCRIPT.P11\tCONST FLOAT32\t0.00048828125
// expect: SCRIPT.P14\tCONST FLOAT32\t6.1035156e-05
// expect: SCST\tCONST STRING\t"abcdefghij"
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t30
// expect: SCST\tCONST STRING\t"abcdef"
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t10
// expect: ICST\tCONST SINT32\t-1
// expect: ICST\tCONST SINT32\t2
// expect: SCST\tCONST STRING\t"c"
// expect: SCST\tCONST STRING\t"abcabc"
// expect: SCST\tCONST STRING\t"z"
// expect: SCST\tCONST STRING\t"Abc"
// expect: SCST\tCONST STRING\t"aBC"
// expect: SCST\tCONST STRING\t"abcXYZ"
// expect: SCST\tCONST STRING\t"12.5"
// expect: SCST\tCONST STRING\t"abc"
// expect: SCST\tCONST STRING\t"0xFFFFFFFF"
// expect: SCST\tCONST STRING\t"4000000000"
// expect: SCST\tCONST STRING\t"-$10"
SCRIPT/
DECLARATION
VAR STRING S, LONG, EMPTY, LEFT2, LEFT10, LEFTNEG, RIGHT2, UP, LOW;
VAR STRING MINUS5, UMAX, TENTHTEXT, TIETEXT, BIGTEXT, EDGETEXT, SMALLTEXT, TINYTEXT;
VAR STRING HEXBEEF, HEX0, HEX16, HEX32, HEXF;
VAR UINT8 LEN0, LEN300, SAMETXT, SAMESTRS;
VAR SINT32 POSC, POSZ, POSCODE, BAD, BIG, NEGHEX;
VAR UINT32 ALLF;
VAR FLOAT32 F;
VAR CHAR C, Z, EUP;
INIT CHAR E = 233;
INIT UINT8 CODE = 98, ZERO8 = 0;
INIT SINT8 M5 = -5;
INIT UINT16 W10 = 10;
INIT UINT32 U32MAX = $FFFFFFFF, BEEF = 48879, D10 = 10;
CONST FLOAT32 TENTH = 0.1, TIE = 0.1883697509765625, ONE = 1.0;
CONST FLOAT32 P49 = 562949953421312, P50 = 1125899906842624, P11 = 0.00048828125, P14 = 0.00006103515625;
IMPLEMENTATION
StrLen(EMPTY, LEN0)
Mov('abcdefghij', S)
For(1, 30)
BEGIN
StrAdd(LONG, S, LONG)
END
StrLen(LONG, LEN300)
Mov('abcdef', S)
StrLeft(S, 2, LEFT2)
StrLeft(S, 10, LEFT10)
StrLeft(S, -1, LEFTNEG)
StrRight(S, 2, RIGHT2)
Mov('c', C)
CharPos(C, 'abcabc', POSC)
Mov('z', Z)
CharPos(Z, 'abcabc', POSZ)
CharPos(CODE, 'abcabc', POSCODE)
SameText('Abc', 'aBC', SAMETXT)
SameStr('Abc', 'aBC', SAMESTRS)
UpCase(E, EUP)
UpCase('abcXYZ', UP)
LowCase('abcXYZ', LOW)
VarToStr(M5, MINUS5)
VarToStr(U32MAX, UMAX)
VarToStr(TENTH, TENTHTEXT)
VarToStr(TIE, TIETEXT)
VarToStr(P49, EDGETEXT)
VarToStr(P50, BIGTEXT)
VarToStr(P11, SMALLTEXT)
VarToStr(P14, TINYTEXT)
VarToHex(BEEF, HEXBEEF)
VarToHex(ZERO8, HEX0)
VarToHex(W10, HEX16)
VarToHex(D10, HEX32)
VarToHex(ONE, HEXF)
StrToVar('12.5', F)
StrToVar('abc', BAD)
StrToVar('0xFFFFFFFF', ALLF)
StrToVar('4000000000', BIG)
StrToVar('-$10', NEGHEX)
SCRIPT\
