// SETPTADDR to an address no block holds stops the run there; 0 leaves the pointer without target.
// exit: 3
// expect: quillet: Access outside the script memory in SETPTADDR (line 8, char 10)
SCRIPT/
DECLARATION
POINTER UINT8 P;
IMPLEMENTATION
SetPtAddr(0, P)
SetPtAddr(1000, P)
SCRIPT\
