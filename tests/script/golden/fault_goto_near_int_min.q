// A label value near the lowest SINT32 lies far before the list: the jump is refused, not wrapped
// round to a jump past the end.
// exit: 3
// expect: quillet: Jump to a label that is not placed in GOTO (line 10, char 5)
SCRIPT/
DECLARATION
VAR SINT32 TARGET;
IMPLEMENTATION
Mov(-2147483647, TARGET)
Dec(TARGET)
Goto(TARGET)
SCRIPT\
