// The command line has no document: the first document operation stops the run.
// exit: 3
// expect: quillet: No document to operate on in CALLHOSTPROC (line 9, char 13)
SCRIPT/
DECLARATION
VAR SINT32 A;
IMPLEMENTATION
Inc(A)
Mov(0, SCRIPT.POSITION)
CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)
Inc(A)
SCRIPT\
