// An n32 MIPS program starts as an n64 one does.
#include "../mips-n64/start.S"
