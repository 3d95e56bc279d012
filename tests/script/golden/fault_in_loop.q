// A fault inside a loop's block names the statement that faulted, not the loop. BUF is the last
// item, so writing past it soon leaves the script memory.
// exit: 3
// expect: quillet: Access outside the script memory in MOV (line 13, char 4)
SCRIPT/
DECLARATION
VAR SINT32 I, LIMIT;
VAR UINT8 BUF[4];
IMPLEMENTATION
Mov(1000, LIMIT)
For(0, 999)
BEGIN
IsLess(I, LIMIT)
Mov(7, [BUF^I])
Inc(I)
END
SCRIPT\
