// Twenty arguments are more than a call can take.
// exit: 1
// expect: 0\t0\tERROR_COMP_XX: unknow error encountered while compiling the informations\t  
SCRIPT/
DECLARATION
VAR SINT32 A;
SUB S(SINT32 P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19);
IMPLEMENTATION
CallSub(S, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A)
SCRIPT\
SCRIPT.S/
DECLARATION
IMPLEMENTATION
SCRIPT.S\
