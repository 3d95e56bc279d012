// A sub that calls itself without end stops the run instead of overflowing the stack.
// exit: 3
// expect: quillet: Calls nested too deeply in CALLSUB (line 12, char 8)
SCRIPT/
DECLARATION
SUB LOOP();
IMPLEMENTATION
CallSub(LOOP)
SCRIPT\
SCRIPT.LOOP/
DECLARATION
IMPLEMENTATION
CallSub(SCRIPT.LOOP)
SCRIPT.LOOP\
