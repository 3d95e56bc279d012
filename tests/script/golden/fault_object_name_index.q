// An object index the script does not have stops the run.
// exit: 3
// expect: quillet: No object at that index in GETOBJNAME (line 9, char 11)
SCRIPT/
DECLARATION
VAR STRING NAME;
VAR SINT32 I;
IMPLEMENTATION
Mov(1, I)
GetObjName(I, I, NAME)
SCRIPT\
