// An image that stops on the instruction that system_exit ends on where
// its host did not carry out the exit: it must land in the start-up's
// fault handler, which ends the run as failed, with nothing written.
int main()
{
    __builtin_trap();
}
