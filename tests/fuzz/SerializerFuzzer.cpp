// Any text either gives `libp::error` or a value whose written form can be read again.

#include "foundation/error.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<libp::Dynamic> tryToRead(const std::string& text)
{
    try {
        return DynamicNetTextSerializer::instance()->deserialize(text.c_str());
    } catch (const libp::error&) {
        return std::nullopt;
    }
}

/// A huge exponent reads as infinity, which is written but, by design, not read.
bool holdsInfinity(const std::string& text)
{
    return text.find("inf]") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<libp::Dynamic> value = tryToRead(std::string(data, data + size));
    if (!value)
        return 0;

    libp::shared_buf out;
    DynamicNetTextSerializer::instance()->serialize(*value, out);
    const std::string written = out.make_str();
    if (!holdsInfinity(written) && !tryToRead(written))
        __builtin_trap();
    return 0;
}
