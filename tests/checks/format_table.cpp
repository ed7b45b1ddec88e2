// Prints a table of numbers with printf. Built both with this machine's C
// library and on the project's own runtime, so that the two outputs can be
// compared byte for byte.
#include <cstdio>
#include <cstdlib>

#include "format-table.h"

int main()
{
    int total = 0;
    for (const int value : format_table::values)
        total += std::printf("%d|", value);
    total += std::printf("%d%%%d %% ", 100, -5);
    for (int i = format_table::sweep_from; i < format_table::sweep_to; ++i)
        total += std::printf("<%d %d>", i * format_table::step, i);
    // What printf returned must agree too.
    std::printf("\n%d\n", total);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
