// A name before "(" that is no keyword creates no function; at the start of a layer its
// arguments belong to no function and are dropped, here in the main object and in a sub.
// expect: SCRIPT.A\tVAR SINT32\t2
// expect: SCRIPT.Q\tVAR SINT32\t0
// expect: SCRIPT.SCRIPT.BUMP.MEMSIZE\tCONST SINT32\t8
// expect: SCRIPT.BUMP\tCONST SINT32\t1
// expect: ICST\tCONST SINT32\t5
SCRIPT/
DECLARATION
VAR SINT32 A, Q;
SUB BUMP();
IMPLEMENTATION
Foo(Q, 5)
Inc(SCRIPT.A)
CallSub(BUMP)
SCRIPT\
SCRIPT.BUMP/
DECLARATION
IMPLEMENTATION
Bump(SCRIPT.A)
Inc(SCRIPT.A)
SCRIPT.BUMP\
