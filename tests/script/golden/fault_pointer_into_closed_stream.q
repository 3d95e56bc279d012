// A pointer into a stream's bytes loses its target when the stream is closed.
// exit: 3
// expect: quillet: Access outside the script memory in MOV (line 13, char 4)
SCRIPT/
DECLARATION
VAR SINT32 S, ADDR, SEEN;
POINTER UINT8 B;
IMPLEMENTATION
StreamCreate(S)
StreamWrite(S, 305419896)
StreamAddressGet(S, ADDR)
SetPtAddr(ADDR, B)
StreamClose(S)
Mov(B, SEEN)
SCRIPT\
