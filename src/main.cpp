#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main()
{
    for (std::int16_t a = 0; a <= 12; ++a)
        std::printf("%d ", a);

    // Output can be lost when the buffer is written out (a full disk, a
    // closed descriptor) and, on some file systems, only when the file is
    // closed, so both are checked here, where the status can still say so.
    // An interrupted close has closed the descriptor all the same.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const bool closed = std::fclose(stdout) == 0 || errno == EINTR;
    return written && closed ? EXIT_SUCCESS : EXIT_FAILURE;
}
