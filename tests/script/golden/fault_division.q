// Positions are those of the log: lines from 0, the character after the keyword.
// An integer division by zero stops the run at its statement.
// exit: 3
// expect: quillet: Division by zero in DIV (line 10, char 4)
SCRIPT/
DECLARATION
VAR SINT32 A, B, C;
IMPLEMENTATION
Mov(1, A)
Inc(C)
Div(A, B, C)
Inc(C)
SCRIPT\
