// Without an inspector the command line reports the break and goes on.
// expect: SCRIPT.A\tVAR SINT32\t2
// expect: quillet: DEBUGBREAK (line 8, char 11)
SCRIPT/
DECLARATION
VAR SINT32 A;
IMPLEMENTATION
Inc(A)
DebugBreak(A, A, A)
Inc(A)
SCRIPT\
