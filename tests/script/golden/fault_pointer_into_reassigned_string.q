// A pointer into a string's characters stops the run once the string is assigned a longer text:
// the characters have moved.
// exit: 3
// expect: quillet: Access outside the script memory in MOV (line 16, char 4)
SCRIPT/
DECLARATION
VAR STRING S;
VAR SINT32 AT;
VAR UINT8 C;
POINTER UINT8 B;
IMPLEMENTATION
Mov('ABC', S)
StrAddr(S, AT)
SetPtAddr(AT, B)
Mov(B, C)
Mov('a text far longer than the first, so that it needs a buffer of its own', S)
Mov(B, C)
SCRIPT\
