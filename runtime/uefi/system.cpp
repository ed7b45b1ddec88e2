// UEFI boot services and the console, reached through the system table that
// the firmware hands the entry point (firmware.h).
#include "../system.h"
#include "firmware.h"

namespace {

using namespace uefi;

constexpr Status device_error = error_bit | 7;

Handle image;
SystemTable* system;

}  // namespace

// main, under a name that C++ lets this file call.
extern "C" int count_main() __asm__("main");

// The entry point, as the image's header names it.
extern "C" Status count_efi_main(Handle image_handle, SystemTable* system_table)
{
    image = image_handle;
    system = system_table;
    count_exit(count_main());
}

bool system_write(const char* bytes, unsigned n)
{
    // The console takes null-terminated UCS-2; each byte of this ASCII
    // output is the code unit of the same value. In pieces, through a
    // buffer small enough for any stack.
    char16_t piece[128];
    constexpr unsigned piece_length = (sizeof piece / sizeof piece[0]) - 1;
    while (n > 0) {
        const unsigned length = n < piece_length ? n : piece_length;
        for (unsigned i = 0; i < length; ++i)
            piece[i] = static_cast<unsigned char>(bytes[i]);
        piece[length] = 0;
        // A redirected console, such as the shell's file, fails when the
        // file cannot take the text.
        if (system->console_out->output_string(system->console_out, piece) != success)
            return false;
        bytes += length;
        n -= length;
    }
    return true;
}

bool system_close()
{
    // The console is the firmware's, never closed by a program.
    return true;
}

void system_exit(int status)
{
    system->boot_services->exit(image, status == 0 ? success : device_error, 0, nullptr);
    // Exit does not return to a started image.
    __builtin_trap();
}
