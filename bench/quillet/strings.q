// 10^6 passes of number-to-text, concatenation, length, left part and text-to-number.
SCRIPT/
DECLARATION
VAR STRING S, T, LEFT;
VAR SINT32 I, N, LEN;
VAR UINT32 SUM;
IMPLEMENTATION
For(1, 1000000)
BEGIN
Inc(I)
VarToStr(I, T)
StrAdd('n=', T, S)
StrLen(S, LEN)
Add(SUM, LEN, SUM)
StrLeft(S, 4, LEFT)
StrLen(LEFT, LEN)
Add(SUM, LEN, SUM)
StrToVar(T, N)
Add(SUM, N, SUM)
END
SCRIPT\
