// COPYMEM of one byte more than the 16-byte blocks hold stops the run before copying.
// exit: 3
// expect: quillet: Access outside the script memory in COPYMEM (line 10, char 8)
SCRIPT/
DECLARATION
POINTER SINT32 P, Q;
IMPLEMENTATION
GetMem(16, P)
GetMem(16, Q)
CopyMem(P, 16, Q)
CopyMem(P, 17, Q)
SCRIPT\
