// STREAMADDRESSGET hands the stream's bytes to the script: a pointer reads and writes them, and
// the stream reads back what the pointer wrote.
// expect: SCRIPT.S\tVAR SINT32\t1
// expect: SCRIPT.ADDR\tVAR SINT32\t65680
// expect: SCRIPT.LOW\tVAR SINT32\t120
// expect: SCRIPT.HIGH\tVAR SINT32\t18
// expect: SCRIPT.BACK\tVAR UINT32\t2872333944
// expect: SCRIPT.B\tPOINTER UINT8\t-> 0x00000000
// expect: SCRIPT.START\tCONST UINT8\t0
// expect: ICST\tCONST SINT32\t305419896
// expect: ICST\tCONST SINT32\t3
// expect: ICST\tCONST SINT32\t171
// expect: ICST\tCONST SINT32\t0
SCRIPT/
DECLARATION
VAR SINT32 S, ADDR, LOW, HIGH;
VAR UINT32 BACK;
POINTER UINT8 B;
CONST UINT8 START = 0;
IMPLEMENTATION
StreamCreate(S)
StreamWrite(S, 305419896)
StreamAddressGet(S, ADDR)
SetPtAddr(ADDR, B)
Mov(B, LOW)
MovPt(3, B)
Mov(B, HIGH)
Mov(171, B)
StreamSeek(S, 0, START)
StreamRead(S, BACK)
StreamClose(S)
SCRIPT\
