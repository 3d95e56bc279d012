// Bubble sort of 3,000 SINT32 values from a linear congruential sequence; SORTED ends 1.
SCRIPT/
DECLARATION
VAR SINT32 V[3000];
VAR UINT32 X;
VAR SINT32 I, J, K, T, LAST;
VAR UINT8 SORTED;
IMPLEMENTATION
Mov(12345, X)
Mov(0, I)
For(1, 3000)
BEGIN
Mul(X, 1664525, X)
Add(X, 1013904223, X)
Div(X, 2, [V^I])
Inc(I)
END
Mov(2999, LAST)
For(1, 2999)
BEGIN
Mov(0, J)
Mov(1, K)
For(1, LAST)
BEGIN
IsOver([V^J], [V^K])
BEGIN
Mov([V^J], T)
Mov([V^K], [V^J])
Mov(T, [V^K])
END
Inc(J)
Inc(K)
END
Dec(LAST)
END
Mov(1, SORTED)
Mov(0, J)
Mov(1, K)
For(1, 2999)
BEGIN
IsOver([V^J], [V^K])
Mov(0, SORTED)
Inc(J)
Inc(K)
END
SCRIPT\
