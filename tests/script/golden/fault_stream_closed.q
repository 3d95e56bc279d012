// A stream read after its stream was freed stops the run; freeing handle 0 did nothing.
// exit: 3
// expect: quillet: Stream handle is not open in STREAMREAD (line 10, char 11)
SCRIPT/
DECLARATION
VAR SINT32 S, NONE, V;
IMPLEMENTATION
StreamCreate(S)
StreamClose(NONE)
StreamClose(S)
StreamRead(S, V)
SCRIPT\
