// A 32-bit SPARC program starts as sparc-start.S says.
#include "../sparc-start.S"
