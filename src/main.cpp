#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main()
{
    for (std::int16_t a = 0; a <= 12; ++a)
        std::printf("%d ", a);

    // A full disk or a closed descriptor shows only when the buffer is
    // written out, so flush here, where the status can still report it.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
