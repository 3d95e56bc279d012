// The logarithm of zero is a division by zero.
// exit: 3
// expect: quillet: Floating point division by zero in LOG2 (line 9, char 5)
SCRIPT/
DECLARATION
VAR UINT8 Z;
VAR FLOAT32 F;
IMPLEMENTATION
Mov(5.0, F)
Log2(Z, F)
SCRIPT\
