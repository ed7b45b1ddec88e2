// The firmware's tables, as far as the runtime and the tests' loader reach
// into them, laid out as the firmware lays them out; the entries that
// neither calls are padding. The calling convention is the one the compiler
// uses for the target (Microsoft's on x86-64, the standard one on ARM64), so
// the firmware's functions are plain pointers.
#pragma once

namespace uefi {

using Status = unsigned long long;  // as wide as a pointer on both CPUs
using Handle = void*;

constexpr Status success = 0;
// Error statuses have the top bit set; small values without it are warnings.
constexpr Status error_bit = 1ULL << 63;

struct Guid {
    unsigned data1;
    unsigned short data2;
    unsigned short data3;
    unsigned char data4[8];
};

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
    void* services_before_handle_protocol[16];  // from RaiseTPL to UninstallProtocolInterface
    Status (*handle_protocol)(Handle handle, const Guid* protocol, void** interface);
    void* services_before_load_image[5];  // from the reserved entry to InstallConfigurationTable
    // path: a device path, its nodes one after another up to the end node.
    Status (*load_image)(unsigned char boot_policy, Handle parent, const void* path, void* source,
                         unsigned long long source_size, Handle* image);
    Status (*start_image)(Handle image, unsigned long long* exit_data_size, char16_t** exit_data);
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

}  // namespace uefi
