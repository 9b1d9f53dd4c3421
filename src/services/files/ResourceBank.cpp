/*
 * Loads package files through IoHandle and keeps them in a map by name, so later calls share the
 * same bytes. Known text formats are cut to their outermost structure before they are stored.
 */
#include "services/files/ResourceBank.h"

#include "foundation/error.h"
#include "foundation/text/findlength.h"
#include "services/files/IoHandle.h"

#include <array>

namespace {

struct TextFormat {
    const char* extension;
    int (*findLength)(const char* text);
};

constexpr std::array TextFormats{
    TextFormat{".ns", libp::findlength_ns},
    TextFormat{".xml", libp::findlength_xml},
    TextFormat{".plist", libp::findlength_plist},
};

void terminateAt(libp::shared_buf& content, int end)
{
    // The length is set first to make room for the zero. An end of 90 gives 91 bytes, with the
    // zero at index 90.
    content.length(end + 1);
    content.get()[end] = '\0';
}

void trim(libp::shared_buf& content, const TextFormat& format)
{
    // The search stops only at a zero, which a file does not end with.
    terminateAt(content, content.length());
    // A 100-byte file is now 101 long. If its structure ends after 90 bytes, this second cut
    // leaves 91.
    terminateAt(content, format.findLength(content.get()));
}

} // namespace

ResourceBank* ResourceBank::instance()
{
    static ResourceBank bank;
    return &bank;
}

libp::shared_buf ResourceBank::load(const std::string& name)
{
    if (const auto known = files.find(name); known != files.end())
        return known->second;

    libp::shared_buf content = IoHandle::instance()->loadResourceFile(name);
    // Thrown before anything is stored, so a later call tries the file again.
    if (content.length() <= 1)
        throw libp::error(libp::make_str("ResourceBank::load() failed to load %0", name));
    for (const TextFormat& format : TextFormats) {
        if (name.find(format.extension) != std::string::npos)
            trim(content, format);
    }
    files.emplace(name, content);
    return content;
}
