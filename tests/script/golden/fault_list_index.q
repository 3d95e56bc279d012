// An index past the end of a string list stops the run with the list-index fault.
// exit: 3
// expect: quillet: List index out of bounds (1) in STRINGLISTITEMGET (line 11, char 18)
SCRIPT/
DECLARATION
VAR SINT32 L;
VAR STRING T;
IMPLEMENTATION
StringListCreate(L)
StringListAdd(L, 'only')
StringListItemGet(L, 0, T)
StringListItemGet(L, 1, T)
SCRIPT\
