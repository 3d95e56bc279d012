// MD5 writes its 16 bytes only into memory the script owns; the null address is none of it.
// exit: 3
// expect: quillet: Access outside the script memory in MD5 (line 8, char 4)
SCRIPT/
DECLARATION
VAR UINT8 B[4];
VAR SINT32 TO;
IMPLEMENTATION
Md5(65536, 4, TO)
SCRIPT\
