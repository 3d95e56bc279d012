// Adds up the bytes of the selection, or of the whole document when nothing is selected, and
// shows the sum as a 32-bit hexadecimal number.
SCRIPT/
DECLARATION
VAR SINT32 SUM, LAST;
POINTER UINT8 BYTE, BLOCK;
VAR STRING TEXT;
IMPLEMENTATION
// the selection, or everything when it is empty
Mov(SCRIPT.SELSTART, SCRIPT.POSITION)
Mov(SCRIPT.SELCOUNT, SCRIPT.DATASIZE)
IsEqu(SCRIPT.DATASIZE, 0)
BEGIN
Mov(0, SCRIPT.POSITION)
Mov(SCRIPT.SIZE, SCRIPT.DATASIZE)
END
CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)
CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)
// BYTE walks the block the host handed out; BLOCK keeps its start for freeing it
SetPtAddr(SCRIPT.DATAADDRESS, BYTE)
SetPtAddr(SCRIPT.DATAADDRESS, BLOCK)
Sub(SCRIPT.DATASIZE, 1, LAST)
For(0, LAST)
BEGIN
IncEx(BYTE, SUM)
MovPt(1, BYTE)
END
FreeMem(0, BLOCK)
VarToHex(SUM, TEXT)
ShowStr(TEXT)
SCRIPT\
