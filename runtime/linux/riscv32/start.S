// A riscv32 program starts as a riscv64 one does.
#include "../riscv64/start.S"
