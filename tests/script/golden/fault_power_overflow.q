// 10^38 still fits FLOAT32, 10^39 is beyond it and stops the run.
// exit: 3
// expect: quillet: Floating point overflow in POWER (line 8, char 6)
SCRIPT/
DECLARATION
VAR FLOAT32 F;
IMPLEMENTATION
Power(10, 38.0, F)
Power(10, 39.0, F)
SCRIPT\
