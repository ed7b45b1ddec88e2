// UEFI boot services and the console, reached through the system table that
// the firmware hands the entry point. The calling convention is the one the
// compiler uses for the target (Microsoft's on x86-64, the standard one on
// ARM64), so the firmware's functions are plain pointers.
#include "../system.h"

namespace {

using Status = unsigned long long;  // as wide as a pointer on both CPUs
using Handle = void*;

constexpr Status success = 0;
// Error statuses have the top bit set; small values without it are warnings.
constexpr Status device_error = 1ULL << 63 | 7;

struct TableHeader {
    unsigned long long signature;
    unsigned revision;
    unsigned header_size;
    unsigned crc32;
    unsigned reserved;
};

struct TextOutput {
    void* reset;  // not called here
    Status (*output_string)(TextOutput* self, const char16_t* string);
};

struct BootServices {
    TableHeader header;
    void* services_before_exit[24];  // from RaiseTPL to StartImage; none is called here
    Status (*exit)(Handle image, Status status, unsigned long long data_size, char16_t* data);
};

struct SystemTable {
    TableHeader header;
    char16_t* firmware_vendor;
    unsigned firmware_revision;
    Handle console_in_handle;
    void* console_in;
    Handle console_out_handle;
    TextOutput* console_out;
    Handle standard_error_handle;
    TextOutput* standard_error;
    void* runtime_services;
    BootServices* boot_services;
};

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
