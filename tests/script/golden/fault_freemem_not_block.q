// FREEMEM of an item that no GETMEM pointed at a block frees nothing and stops the run.
// exit: 3
// expect: quillet: Invalid pointer operation in FREEMEM (line 7, char 8)
SCRIPT/
DECLARATION
POINTER SINT32 P;
IMPLEMENTATION
FreeMem(0, P)
SCRIPT\
