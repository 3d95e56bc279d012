// CRC-32/JAMCRC of 65,536 bytes (i mod 251), 256 times, with a table the script builds.
SCRIPT/
DECLARATION
VAR UINT8 DATA[65536];
VAR UINT32 TABLE[256];
VAR UINT32 CRC, C;
VAR SINT32 I, N, K;
VAR UINT8 BIT;
CONST UINT32 POLY = xEDB88320;
CONST UINT32 ALLONES = xFFFFFFFF;
IMPLEMENTATION
Mov(0, I)
For(0, 65535)
BEGIN
Mod(I, 251, [DATA^I])
Inc(I)
END
// the reflected table: eight shifts per entry, the polynomial mixed in on a low 1 bit
Mov(0, N)
For(0, 255)
BEGIN
Mov(N, C)
For(1, 8)
BEGIN
And(C, 1, BIT)
Shr(C, 1, C)
If(BIT)
Xor(C, POLY, C)
END
Mov(C, [TABLE^N])
Inc(N)
END
Mov(ALLONES, CRC)
For(1, 256)
BEGIN
Mov(0, I)
For(0, 65535)
BEGIN
Xor(CRC, [DATA^I], C)
And(C, 255, K)
Shr(CRC, 8, CRC)
Xor(CRC, [TABLE^K], CRC)
Inc(I)
END
END
SCRIPT\
