// A 32-bit SPARC program starts as a 64-bit one does.
#include "../sparc64/start.S"
