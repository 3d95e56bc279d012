// String lists: sorting and finding ignore case (items equal but for case in byte order), items
// are indexed by any of the four index types, saved lines end in CR LF, and loading reads the
// stream from its position, a line ending at CR, LF or CR LF and the last one at the end.
// expect: SCRIPT.RAW\tINIT UINT8 ARRAY\t97
// expect: SCRIPT.RAW_1\tINIT UINT8 ARRAY\t13
// expect: SCRIPT.RAW_2\tINIT UINT8 ARRAY\t98
// expect: SCRIPT.RAW_3\tINIT UINT8 ARRAY\t10
// expect: SCRIPT.RAW_4\tINIT UINT8 ARRAY\t13
// expect: SCRIPT.RAW_5\tINIT UINT8 ARRAY\t10
// expect: SCRIPT.RAW_6\tINIT UINT8 ARRAY\t99
// expect: SCRIPT.L\tVAR SINT32\t1
// expect: SCRIPT.M\tVAR SINT32\t2
// expect: SCRIPT.N\tVAR SINT32\t3
// expect: SCRIPT.S\tVAR SINT32\t1
// expect: SCRIPT.NONE\tVAR SINT32\t0
// expect: SCRIPT.COUNT\tVAR SINT32\t4
// expect: SCRIPT.SAVED\tVAR SINT32\t10
// expect: SCRIPT.FOUND\tVAR SINT32\t0
// expect: SCRIPT.MISSING\tVAR SINT32\t-1
// expect: SCRIPT.LOADED\tVAR SINT32\t3
// expect: SCRIPT.CLEARED\tVAR SINT32\t0
// expect: SCRIPT.SMALL\tVAR UINT8\t2
// expect: SCRIPT.WIDE\tVAR UINT32\t4
// expect: SCRIPT.FIRST\tVAR STRING\t"A"
// expect: SCRIPT.SECOND\tVAR STRING\t"a"
// expect: SCRIPT.THIRD\tVAR STRING\t"abc"
// expect: SCRIPT.FOURTH\tVAR STRING\t"B"
// expect: SCRIPT.FIFTH\tVAR STRING\t"b"
// expect: SCRIPT.CHANGED\tVAR STRING\t"changed"
// expect: SCRIPT.LINE0\tVAR STRING\t"b"
// expect: SCRIPT.LINE1\tVAR STRING\t""
// expect: SCRIPT.LINE2\tVAR STRING\t"c"
// expect: SCRIPT.START\tCONST UINT8\t0
// expect: SCST\tCONST STRING\t"b"
// expect: SCST\tCONST STRING\t"abc"
// expect: SCST\tCONST STRING\t"B"
// expect: SCST\tCONST STRING\t"a"
// expect: SCST\tCONST STRING\t"A"
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t3
// expect: ICST\tCONST SINT32\t4
// expect: ICST\tCONST SINT32\t4
// expect: SCST\tCONST STRING\t"changed"
// expect: ICST\tCONST SINT32\t4
// expect: ICST\tCONST SINT32\t0
// expect: SCST\tCONST STRING\t"ABC"
// expect: SCST\tCONST STRING\t"abd"
// expect: ICST\tCONST SINT32\t65610
// expect: ICST\tCONST SINT32\t7
// expect: ICST\tCONST SINT32\t12
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t2
SCRIPT/
DECLARATION
INIT UINT8 RAW[7] = (97 | 13 | 98 | 10 | 13 | 10 | 99);
VAR SINT32 L, M, N, S, NONE, COUNT, SAVED, FOUND, MISSING, LOADED, CLEARED;
VAR UINT8 SMALL;
VAR UINT32 WIDE;
VAR STRING FIRST, SECOND, THIRD, FOURTH, FIFTH, CHANGED, LINE0, LINE1, LINE2;
CONST UINT8 START = 0;
IMPLEMENTATION
StringListCreate(L)
StringListAdd(L, 'b')
StringListAdd(L, 'abc')
StringListAdd(L, 'B')
StringListAdd(L, 'a')
StringListAdd(L, 'A')
StringListSort(L)
StringListItemGet(L, 0, FIRST)
StringListItemGet(L, 1, SECOND)
Mov(2, SMALL)
StringListItemGet(L, SMALL, THIRD)
StringListItemGet(L, 3, FOURTH)
StringListItemGet(L, 4, FIFTH)
Mov(4, WIDE)
StringListItemSet(L, WIDE, 'changed')
StringListItemGet(L, 4, CHANGED)
StringListDelete(L, 0)
StringListItemCount(L, COUNT)
StringListCreate(M)
StringListAdd(M, 'abc')
StringListFind(M, 'ABC', FOUND)
StringListFind(M, 'abd', MISSING)
StreamCreate(S)
StringListStreamSave(M, S)
StringListStreamSave(M, S)
StreamSizeGet(S, SAVED)
StreamWriteBuff(S, 65610, 7)
StreamSeek(S, 12, START)
StringListCreate(N)
StringListStreamLoad(N, S)
StringListItemCount(N, LOADED)
StringListItemGet(N, 0, LINE0)
StringListItemGet(N, 1, LINE1)
StringListItemGet(N, 2, LINE2)
StringListClear(L)
StringListItemCount(L, CLEARED)
StringListClose(NONE)
StringListClose(L)
SCRIPT\
