// REALLOCMEM moves the block: a second pointer into the old one has no target any more.
// exit: 3
// expect: quillet: Access outside the script memory in MOV (line 11, char 4)
SCRIPT/
DECLARATION
POINTER SINT32 P, Q;
IMPLEMENTATION
GetMem(8, P)
AssignPt(P, Q)
Mov(1, Q)
ReallocMem(16, P)
Mov(P, Q)
SCRIPT\
