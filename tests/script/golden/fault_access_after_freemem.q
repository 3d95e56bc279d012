// A freed block leaves its pointer with no target: the next access through it stops the run.
// exit: 3
// expect: quillet: Access outside the script memory in MOV (line 10, char 4)
SCRIPT/
DECLARATION
POINTER SINT32 P;
IMPLEMENTATION
GetMem(8, P)
Mov(1, P)
FreeMem(0, P)
Mov(2, P)
SCRIPT\
