#include "foundation/serializer/SerializeableTypeBank.h"

#include "foundation/error.h"
#include "foundation/text/hashcompute.h"

#include <numeric>

namespace libp {

std::size_t SerializeableTypeBank::TagHash::operator()(std::string_view tag) const
{
    return std::accumulate(tag.begin(), tag.end(), internal::HashSeed, internal::hash_step);
}

/// The letters fill the low bytes and the length the top one, so that no two tags share a number.
std::optional<std::uint64_t> SerializeableTypeBank::packTag(std::string_view tag)
{
    constexpr std::size_t LengthShift = 56;
    if (tag.size() >= sizeof(std::uint64_t))
        return std::nullopt;
    std::uint64_t packed = tag.size() << LengthShift;
    for (std::size_t i = 0; i < tag.size(); ++i)
        packed |= std::uint64_t{static_cast<unsigned char>(tag[i])} << (8 * i);
    return packed;
}

void SerializeableTypeBank::addSerializeableType(const SerializeableTypeInfo& info)
{
    if (!by_type.try_emplace(info.type, info).second)
        throw error("SerializeableTypeBank::addSerializeableType() Type already exists.");
    const auto [entry, added] = by_name.try_emplace(info.name, info);
    const std::optional<std::uint64_t> packed = packTag(info.name);
    if (added && packed)
        by_short_name.emplace_back(*packed, &entry->second);
}

SerializeableTypeInfoReference SerializeableTypeBank::getInstanceByName(std::string_view name) const
{
    if (const std::optional<std::uint64_t> packed = packTag(name)) {
        for (const auto& [tag, info] : by_short_name) {
            if (tag == *packed)
                return SerializeableTypeInfoReference(*info);
        }
    }
    const auto entry = by_name.find(name);
    if (entry == by_name.end())
        throw error(make_str("SerializeableTypeBank::getInstanceByName() name is not exists. - %0", name));
    return SerializeableTypeInfoReference(entry->second);
}

SerializeableTypeInfoReference SerializeableTypeBank::getInstanceByType(const std::type_info* type) const
{
    const auto entry = by_type.find(type);
    if (entry == by_type.end())
        throw error(
            make_str("SerializeableTypeBank::getInstanceByType() type is not exists. - %0", type->name()));
    return SerializeableTypeInfoReference(entry->second);
}

} // namespace libp
