// A label that is declared but never placed has no target: the jump stops the run.
// exit: 3
// expect: quillet: Jump to a label that is not placed in GOTO (line 10, char 5)
SCRIPT/
DECLARATION
VAR SINT32 A;
LABEL NOWHERE;
IMPLEMENTATION
Inc(A)
Inc(A)
Goto(NOWHERE)
Inc(A)
SCRIPT\
