// The file families on a scratch folder: a file opened by a handle is shared with nobody, a STRING
// goes out with its 0 byte and comes back with it, short reads keep the rest of their target, and
// names that leave the folder are refused (-1, 0) like any other failure. Wildcards are * and ?
// only: brackets in a name stand for themselves.
// files: scratch
// expect: SCRIPT.BUF\tVAR UINT8 ARRAY\t98
// expect: SCRIPT.BUF_1\tVAR UINT8 ARRAY\t99
// expect: SCRIPT.BUF_2\tVAR UINT8 ARRAY\t0
// expect: SCRIPT.BUF_3\tVAR UINT8 ARRAY\t52
// expect: SCRIPT.F\tVAR SINT32\t1
// expect: SCRIPT.AGAIN\tVAR SINT32\t-1
// expect: SCRIPT.SECOND\tVAR SINT32\t-1
// expect: SCRIPT.REOPEN\tVAR SINT32\t1
// expect: SCRIPT.LENGTH\tVAR SINT32\t6
// expect: SCRIPT.GROWN\tVAR SINT32\t8
// expect: SCRIPT.GONE\tVAR SINT32\t1
// expect: SCRIPT.GONEAGAIN\tVAR SINT32\t0
// expect: SCRIPT.BRACKETED\tVAR SINT32\t1
// expect: SCRIPT.BRACKETMATCH\tVAR SINT32\t1
// expect: SCRIPT.EXISTS\tVAR SINT32\t1
// expect: SCRIPT.FOLDER\tVAR SINT32\t1
// expect: SCRIPT.MATCH\tVAR SINT32\t1
// expect: SCRIPT.NOMATCH\tVAR SINT32\t0
// expect: SCRIPT.AFTER\tVAR SINT32\t0
// expect: SCRIPT.OUTSIDE\tVAR SINT32\t-1
// expect: SCRIPT.UP\tVAR SINT32\t0
// expect: SCRIPT.ROOTNAME\tVAR SINT32\t0
// expect: SCRIPT.TEXT\tVAR STRING\t"abc"
// expect: SCRIPT.BACK\tVAR STRING\t"abc\x00"
// expect: SCRIPT.TAIL\tVAR STRING\t""
// expect: SCRIPT.W\tVAR UINT16\t4660
// expect: SCRIPT.PART\tVAR UINT32\t4294967058
// expect: SCRIPT.LOW\tVAR UINT8\t52
// expect: SCRIPT.START\tCONST UINT8\t0
// expect: SCRIPT.HERE\tCONST UINT8\t1
// expect: SCRIPT.ENDING\tCONST UINT8\t2
// expect: SCST\tCONST STRING\t"data.bin"
// expect: SCST\tCONST STRING\t"abc"
// expect: ICST\tCONST SINT32\t4660
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t-1
// expect: ICST\tCONST SINT32\t-1
// expect: ICST\tCONST SINT32\t-10
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t65610
// expect: ICST\tCONST SINT32\t4
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t65610
// expect: ICST\tCONST SINT32\t2
// expect: SCST\tCONST STRING\t"a[1].bin"
// expect: SCST\tCONST STRING\t"a[1]*"
// expect: SCST\tCONST STRING\t"."
// expect: SCST\tCONST STRING\t"*.bin"
// expect: SCST\tCONST STRING\t"*.txt"
// expect: SCST\tCONST STRING\t".."
// expect: SCST\tCONST STRING\t"../escape.bin"
// expect: SCST\tCONST STRING\t"/"
SCRIPT/
DECLARATION
VAR UINT8 BUF[4];
VAR SINT32 F, AGAIN, SECOND, REOPEN, LENGTH, GROWN, GONE, GONEAGAIN;
VAR SINT32 BRACKETED, BRACKETMATCH;
VAR SINT32 EXISTS, FOLDER, MATCH, NOMATCH, AFTER, OUTSIDE, UP, ROOTNAME;
VAR STRING TEXT, BACK, TAIL;
VAR UINT16 W;
VAR UINT32 PART;
VAR UINT8 LOW;
CONST UINT8 START = 0, HERE = 1, ENDING = 2;
IMPLEMENTATION
FileCreate('data.bin', F)
FileCreate('data.bin', AGAIN)
FileOpen('data.bin', SECOND)
Mov('abc', TEXT)
FileWrite(F, TEXT)
Mov(4660, W)
FileWrite(F, W)
FileSizeGet(F, LENGTH)
FileSeek(F, 0, START)
FileRead(F, BACK)
FileRead(F, LOW)
FileSeek(F, -1, ENDING)
Mov(-1, PART)
FileRead(F, PART)
FileSeek(F, -10, HERE)
FileRead(F, TAIL)
FileSeek(F, 1, START)
FileReadBuff(F, 65610, 4)
FileSeek(F, 0, ENDING)
FileWriteBuff(F, 65610, 2)
FileSizeGet(F, GROWN)
FileClose(F)
FileOpen('data.bin', REOPEN)
FileClose(REOPEN)
FileCreate('a[1].bin', BRACKETED)
FileClose(BRACKETED)
FileExists('a[1]*', BRACKETMATCH)
FileExists('data.bin', EXISTS)
FileExists('.', FOLDER)
FileExists('*.bin', MATCH)
FileExists('*.txt', NOMATCH)
FileExists('..', UP)
FileCreate('../escape.bin', OUTSIDE)
FileExists('/', ROOTNAME)
FileDelete('data.bin', GONE)
FileDelete('data.bin', GONEAGAIN)
FileExists('data.bin', AFTER)
SCRIPT\
