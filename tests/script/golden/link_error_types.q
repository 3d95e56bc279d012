// DEBUGBREAK has no member for a UINT8 and a SINT8.
// exit: 1
// expect: 8\t11\tERROR_COMP_04: invalid function argument types\tDEBUGBREAK  
SCRIPT/
DECLARATION
VAR UINT8 A;
VAR SINT8 B, C;
IMPLEMENTATION
DebugBreak(A, B, C)
SCRIPT\
