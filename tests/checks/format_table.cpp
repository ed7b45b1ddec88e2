// Prints a table of numbers with printf. Built both with this machine's C
// library and on the project's own runtime, so that the two outputs can be
// compared byte for byte.
#include <cstdio>
#include <cstdlib>

int main()
{
    // Static, so that no compiler copies it onto the stack with a call of
    // memcpy, which the runtime does not have (gcc does so on powerpc).
    static const int values[] = {0, 1, -1, 9, -9, 10, -10, 12, 13, 32767, -32768, 2147483647, -2147483647 - 1};
    int total = 0;
    for (const int value : values)
        total += std::printf("%d|", value);
    total += std::printf("%d%%%d %% ", 100, -5);
    // Enough output to fill a buffer several times over, mid-call included.
    for (int i = -200; i < 200; ++i)
        total += std::printf("<%d %d>", i * 7919, i);
    // What printf returned must agree too.
    std::printf("\n%d\n", total);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
