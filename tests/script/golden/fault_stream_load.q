// Loading a stream from a file that cannot be opened stops the run with the file error.
// exit: 3
// files: scratch
// expect: quillet: Cannot open file "missing.bin". No such file or directory in STREAMLOADFROMFILE (line 9, char 19)
SCRIPT/
DECLARATION
VAR SINT32 S;
IMPLEMENTATION
StreamCreate(S)
StreamLoadFromFile(S, 'missing.bin')
SCRIPT\
