// The square root of a negative integer stops the run; the statement after it never runs.
// exit: 3
// expect: quillet: Invalid floating point operation in SQRT (line 9, char 5)
SCRIPT/
DECLARATION
VAR SINT8 S;
VAR FLOAT32 F;
IMPLEMENTATION
Mov(-4, S)
Sqrt(S, F)
Mov(1.0, F)
SCRIPT\
