// GOTO jumps back to its label until the count is reached; EXIT ends the list.
// expect: SCRIPT.COUNT\tVAR SINT32\t5
// expect: SCRIPT.NEVER\tVAR SINT32\t0
// expect: SCRIPT.AGAIN\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t5
SCRIPT/
DECLARATION
VAR SINT32 COUNT, NEVER;
LABEL AGAIN;
IMPLEMENTATION
>AGAIN>
Inc(COUNT)
IsLess(COUNT, 5)
Goto(AGAIN)
Exit
Inc(NEVER)
SCRIPT\
