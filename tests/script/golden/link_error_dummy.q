// A loop written without BEGIN and END has no dummy after its block.
// exit: 1
// expect: 0\t0\tERROR_COMP_XX: unknow error encountered while setting flow functions values\tan expected dummy function is missing  
SCRIPT/
DECLARATION
VAR SINT32 I;
IMPLEMENTATION
For(1, 3)
IsEqu(I, 2)
Break
SCRIPT\
