// The handle of a failed open is no file: using it stops the run.
// exit: 3
// files: scratch
// expect: quillet: File handle is not open in FILEWRITE (line 9, char 10)
SCRIPT/
DECLARATION
VAR SINT32 F, V;
IMPLEMENTATION
FileOpen('missing.bin', F)
FileWrite(F, V)
SCRIPT\
