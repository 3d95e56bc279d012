// A checksum over bytes past the data memory stops the run instead of reading host memory.
// exit: 3
// expect: quillet: Access outside the script memory in CRC32 (line 7, char 6)
SCRIPT/
DECLARATION
VAR UINT32 H;
IMPLEMENTATION
Crc32(65536, 100000, H)
SCRIPT\
