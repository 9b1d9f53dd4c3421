#pragma once

#include "foundation/buffers/shared_buf.h"

#include <string>
#include <unordered_map>

/// Reads each file of the package once and keeps it for the rest of the run.
class ResourceBank {
public:
    static ResourceBank* instance();

    /// The bytes are shared with the bank, so don't write to them. An ".ns", ".xml" or ".plist" file ends
    /// with its outermost structure and one zero byte. Throws if the file is missing or all but empty.
    libp::shared_buf load(const std::string& name);
    libp::shared_buf load(libp::constant_string<char> name) { return load(name.make_str()); }

    template <std::size_t N>
    libp::shared_buf load(const char (&name)[N])
    {
        return load(std::string(name));
    }

    void reset() { files.clear(); }

private:
    ResourceBank() = default;

    std::unordered_map<std::string, libp::shared_buf> files;
};
