// Memory streams: STRING reads stop after the 0 byte or at the end (empty there), a smaller size
// pulls the position back to the end, a seek before the start goes nowhere, buffers move through
// script memory, save and load round-trip through a file, and handles are handed out again.
// files: scratch
// expect: SCRIPT.BUF\tVAR UINT8 ARRAY\t120
// expect: SCRIPT.BUF_1\tVAR UINT8 ARRAY\t86
// expect: SCRIPT.BUF_2\tVAR UINT8 ARRAY\t52
// expect: SCRIPT.BUF_3\tVAR UINT8 ARRAY\t18
// expect: SCRIPT.S\tVAR SINT32\t1
// expect: SCRIPT.T\tVAR SINT32\t2
// expect: SCRIPT.NONE\tVAR SINT32\t0
// expect: SCRIPT.REUSED\tVAR SINT32\t1
// expect: SCRIPT.FIRSTSIZE\tVAR SINT32\t8
// expect: SCRIPT.SHORTSIZE\tVAR SINT32\t2
// expect: SCRIPT.LOADEDSIZE\tVAR SINT32\t8
// expect: SCRIPT.WIDE\tVAR UINT32\t305419896
// expect: SCRIPT.SIGNEDSIZE\tVAR UINT32\t4
// expect: SCRIPT.TEXT\tVAR STRING\t"abc"
// expect: SCRIPT.ATEND\tVAR STRING\t""
// expect: SCRIPT.BACK\tVAR STRING\t"abc\x00"
// expect: SCRIPT.LOADED\tVAR STRING\t"abc\x00"
// expect: SCRIPT.PAIR\tVAR UINT16\t25185
// expect: SCRIPT.UNTOUCHED\tVAR UINT8\t7
// expect: SCRIPT.START\tCONST UINT8\t0
// expect: SCRIPT.HERE\tCONST UINT8\t1
// expect: SCRIPT.ENDING\tCONST UINT8\t2
// expect: SCST\tCONST STRING\t"abc"
// expect: ICST\tCONST SINT32\t305419896
// expect: ICST\tCONST SINT32\t-8
// expect: ICST\tCONST SINT32\t65610
// expect: ICST\tCONST SINT32\t4
// expect: SCST\tCONST STRING\t"stream.bin"
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t-5
// expect: ICST\tCONST SINT32\t7
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t65611
// expect: ICST\tCONST SINT32\t2
SCRIPT/
DECLARATION
VAR UINT8 BUF[4];
VAR SINT32 S, T, NONE, REUSED, FIRSTSIZE, SHORTSIZE, LOADEDSIZE;
VAR UINT32 WIDE, SIGNEDSIZE;
VAR STRING TEXT, ATEND, BACK, LOADED;
VAR UINT16 PAIR;
VAR UINT8 UNTOUCHED;
CONST UINT8 START = 0, HERE = 1, ENDING = 2;
IMPLEMENTATION
StreamCreate(S)
StreamCreate(T)
Mov('abc', TEXT)
StreamWrite(S, TEXT)
StreamRead(S, ATEND)
Mov(305419896, WIDE)
StreamWrite(S, WIDE)
StreamSizeGet(S, FIRSTSIZE)
StreamSeek(S, -8, HERE)
StreamRead(S, BACK)
StreamReadBuff(S, 65610, 4)
StreamSaveToFile(S, 'stream.bin')
StreamSizeSet(S, 2)
StreamSeek(S, -5, START)
Mov(7, UNTOUCHED)
StreamRead(S, UNTOUCHED)
StreamSizeGet(S, SHORTSIZE)
StreamSeek(S, 0, START)
StreamRead(S, PAIR)
StreamSeek(S, 0, ENDING)
StreamWriteBuff(S, 65611, 2)
StreamSizeGet(S, SIGNEDSIZE)
StreamLoadFromFile(T, 'stream.bin')
StreamSizeGet(T, LOADEDSIZE)
StreamRead(T, LOADED)
StreamClose(NONE)
StreamClose(S)
StreamCreate(REUSED)
SCRIPT\
