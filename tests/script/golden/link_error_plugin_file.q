// A plug-in library that is not there ends the link; without a plug-in folder nothing is found.
// exit: 1
// expect: 5\t13\tERROR_COMP_00: plugin file not found\tnolib.so  
SCRIPT/
DECLARATION
PLUGOBJ P = nolib.so;
VAR SINT32 A;
IMPLEMENTATION
CallPlgProc(P, 0, A)
SCRIPT\
