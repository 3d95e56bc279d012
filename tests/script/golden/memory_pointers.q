// Blocks of script memory and the items that point into them. The blocks sit after the data
// memory (223 bytes from 65536), each on a 16-byte boundary at least 16 bytes after the one
// before: P at 65776, Q at 65808, R at 65840 and, resized, at 65872; the characters of S at 69984.
// A freed block leaves its pointer with no target; REALLOCMEM keeps the bytes it had.
// expect: SCRIPT.T\tVAR SINT16 ARRAY\t0
// expect: SCRIPT.T_1\tVAR SINT16 ARRAY\t0
// expect: SCRIPT.T_2\tVAR SINT16 ARRAY\t0
// expect: SCRIPT.T_3\tVAR SINT16 ARRAY\t33
// expect: SCRIPT.T_4\tVAR SINT16 ARRAY\t44
// expect: SCRIPT.T_5\tVAR SINT16 ARRAY\t0
// expect: SCRIPT.FIRST\tVAR SINT32\t-1
// expect: SCRIPT.FOURTH\tVAR SINT32\t-1
// expect: SCRIPT.SIZEF\tVAR SINT32\t4
// expect: SCRIPT.SIZEC\tVAR SINT32\t1
// expect: SCRIPT.SIZET\tVAR SINT32\t2
// expect: SCRIPT.KEPT\tVAR SINT32\t305419896
// expect: SCRIPT.TADDR\tVAR SINT32\t65614
// expect: SCRIPT.SADDR\tVAR SINT32\t69984
// expect: SCRIPT.VADDR\tVAR SINT32\t69984
// expect: SCRIPT.C1\tVAR SINT32\t65
// expect: SCRIPT.C3\tVAR SINT32\t67
// expect: SCRIPT.F\tVAR FLOAT32\t0
// expect: SCRIPT.C\tVAR CHAR\t0
// expect: SCRIPT.ALLSET\tCONST UINT8\t255
// expect: SCRIPT.S\tVAR STRING\t"ABx"
// expect: SCRIPT.P\tPOINTER SINT32\t-> 0x00000000
// expect: SCRIPT.Q\tPOINTER SINT32\t-> 0x00010110
// expect: SCRIPT.R\tPOINTER SINT32\t-> 0x00010150
// expect: SCRIPT.W\tPOINTER SINT16\t-> SCRIPT.T_4
// expect: SCRIPT.B\tPOINTER UINT8\t-> 0x00011162
// expect: ICST\tCONST SINT32\t16
// expect: ICST\tCONST SINT32\t16
// expect: ICST\tCONST SINT32\t16
// expect: ICST\tCONST SINT32\t16
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t3
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t33
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t44
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t4
// expect: ICST\tCONST SINT32\t305419896
// expect: ICST\tCONST SINT32\t4096
// expect: SCST\tCONST STRING\t"ABC"
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t120
SCRIPT/
DECLARATION
VAR SINT16 T[6];
VAR SINT32 FIRST, FOURTH, SIZEF, SIZEC, SIZET, KEPT, TADDR, SADDR, VADDR, C1, C3;
VAR FLOAT32 F;
VAR CHAR C;
CONST UINT8 ALLSET = 255;
VAR STRING S;
POINTER SINT32 P, Q, R;
POINTER SINT16 W;
POINTER UINT8 B;
IMPLEMENTATION
GetMem(16, P)
FillMem(ALLSET, 16, P)
GetMem(16, Q)
CopyMem(P, 16, Q)
Mov([Q^0], FIRST)
Mov([Q^3], FOURTH)
FreeMem(0, P)
AssignPt([T^3], W)
Mov(33, W)
MovPt(2, W)
Mov(44, W)
GetVarSz(F, SIZEF)
GetVarSz(C, SIZEC)
GetVarSz([T^1], SIZET)
GetMem(4, R)
Mov(305419896, R)
ReallocMem(4096, R)
Mov(R, KEPT)
GetVarAddr([T^2], TADDR)
Mov('ABC', S)
StrAddr(S, SADDR)
GetVarAddr(S, VADDR)
SetPtAddr(SADDR, B)
Mov(B, C1)
MovPt(2, B)
Mov(B, C3)
Mov(120, B)
SCRIPT\
