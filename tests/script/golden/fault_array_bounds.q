// An index far outside the data memory stops the run instead of touching host memory.
// exit: 3
// expect: quillet: Access outside the script memory in INC (line 9, char 4)
SCRIPT/
DECLARATION
VAR UINT8 BUF[4];
VAR SINT32 I;
IMPLEMENTATION
Mov(100000, I)
Inc([BUF^I])
SCRIPT\
