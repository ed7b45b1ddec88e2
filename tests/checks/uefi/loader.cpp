// A UEFI application that starts count.efi, from the root of its own
// volume, as a boot manager or another loader does: LoadImage, then
// StartImage, which returns the status the program ended with, whole. It
// writes that status to standard error, as 16 hexadecimal digits, and ends
// with it, as a chain loader passes it on. The shell's %lasterror% shows a
// status without its top bit, the one that tells an error from a warning;
// this shows all of it.
//
// The firmware's tables are the runtime's names for them (firmware.h).
#include "firmware.h"

namespace {

using namespace uefi;

constexpr Status not_found = error_bit | 14;

constexpr Guid loaded_image_protocol = {0x5B1B31A1, 0x9562, 0x11D2, {0x8E, 0x3F, 0x00, 0xA0, 0xC9, 0x69, 0x72, 0x3B}};
constexpr Guid device_path_protocol = {0x09576E91, 0x6D3F, 0x11D2, {0x8E, 0x39, 0x00, 0xA0, 0xC9, 0x69, 0x72, 0x3B}};

// A node of a device path: its type, subtype and length, then its data;
// nodes follow one another unaligned, up to the end node.
struct DevicePathNode {
    unsigned char type;
    unsigned char subtype;
    unsigned char length[2];  // little-endian, the header's 4 bytes included
};
constexpr unsigned char media_type = 4;
constexpr unsigned char file_path_subtype = 4;
constexpr unsigned char end_type = 0x7F;
constexpr unsigned char end_entire_subtype = 0xFF;

struct LoadedImage {
    unsigned revision;
    Handle parent;
    SystemTable* system_table;
    Handle device;  // the volume it was loaded from
    // The rest is not read here.
};

SystemTable* system;

void say(const char16_t* text)
{
    system->standard_error->output_string(system->standard_error, text);
}

void say_status(Status status)
{
    char16_t digits[19];
    for (int i = 15; i >= 0; --i, status >>= 4)
        digits[i] = u"0123456789abcdef"[status & 0xF];
    digits[16] = u'\r';
    digits[17] = u'\n';
    digits[18] = 0;
    say(digits);
}

unsigned length_of(const DevicePathNode* node)
{
    return node->length[0] | (static_cast<unsigned>(node->length[1]) << 8U);
}

// The path of count.efi: that of the volume, then the file's node, then
// the end; false when it does not fit.
bool count_path(const DevicePathNode* volume, unsigned char* path, unsigned room)
{
    constexpr char16_t file[] = u"\\count.efi";
    unsigned at = 0;
    for (const auto* node = volume; node->type != end_type;) {
        const unsigned length = length_of(node);
        if (length < sizeof(DevicePathNode) || at + length > room)
            return false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(node);
        for (unsigned i = 0; i < length; ++i)
            path[at++] = bytes[i];
        node = reinterpret_cast<const DevicePathNode*>(bytes + length);
    }
    const unsigned file_length = sizeof(DevicePathNode) + sizeof file;
    if (at + file_length + sizeof(DevicePathNode) > room)
        return false;
    const unsigned char file_node[] = {media_type, file_path_subtype, static_cast<unsigned char>(file_length & 0xFF),
                                       static_cast<unsigned char>(file_length >> 8U)};
    for (const unsigned char byte : file_node)
        path[at++] = byte;
    for (const char16_t unit : file) {
        path[at++] = static_cast<unsigned char>(unit & 0xFF);
        path[at++] = static_cast<unsigned char>(unit >> 8U);
    }
    const unsigned char end_node[] = {end_type, end_entire_subtype, sizeof(DevicePathNode), 0};
    for (const unsigned char byte : end_node)
        path[at++] = byte;
    return true;
}

unsigned char path[1024];

}  // namespace

// The entry point, as the image's header names it.
extern "C" Status loader_main(Handle image, SystemTable* system_table)
{
    system = system_table;
    BootServices& boot = *system->boot_services;
    void* loaded = nullptr;
    void* volume = nullptr;
    Status status = boot.handle_protocol(image, &loaded_image_protocol, &loaded);
    if (status == success)
        status = boot.handle_protocol(static_cast<LoadedImage*>(loaded)->device, &device_path_protocol, &volume);
    if (status == success && !count_path(static_cast<const DevicePathNode*>(volume), path, sizeof path))
        status = not_found;
    Handle count = nullptr;
    if (status == success)
        status = boot.load_image(0, image, path, nullptr, 0, &count);
    if (status != success) {
        say(u"loader: cannot load count.efi: ");
        say_status(status);
        return status;
    }
    unsigned long long exit_data_size = 0;
    status = boot.start_image(count, &exit_data_size, nullptr);
    say_status(status);
    return status;
}
