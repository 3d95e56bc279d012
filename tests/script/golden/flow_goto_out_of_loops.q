// A GOTO out of a loop's block back before the loop, 30,000 times: each jump leaves the loop's
// pass open, and each open pass ends when the run falls out of the newer loop at the same END,
// so every loop but the last runs its second pass then.
// expect: SCRIPT.COUNT\tVAR SINT32\t30000
// expect: SCRIPT.PASSES\tVAR SINT32\t60000
// expect: SCRIPT.AFTER\tVAR SINT32\t1
// expect: SCRIPT.AGAIN\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t30000
SCRIPT/
DECLARATION
VAR SINT32 COUNT, PASSES, AFTER;
LABEL AGAIN;
IMPLEMENTATION
>AGAIN>
Inc(COUNT)
For(1, 2)
BEGIN
Inc(PASSES)
IsLess(COUNT, 30000)
Goto(AGAIN)
END
Inc(AFTER)
SCRIPT\
