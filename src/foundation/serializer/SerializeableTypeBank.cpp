#include "foundation/serializer/SerializeableTypeBank.h"

#include "foundation/error.h"
#include "foundation/text/hashcompute.h"

#include <numeric>

namespace libp {

std::size_t SerializeableTypeBank::TagHash::operator()(std::string_view tag) const
{
    return std::accumulate(tag.begin(), tag.end(), internal::HashSeed, internal::hash_step);
}

void SerializeableTypeBank::addSerializeableType(const SerializeableTypeInfo& info)
{
    if (!by_type.try_emplace(info.type, info).second)
        throw error("SerializeableTypeBank::addSerializeableType() Type already exists.");
    by_name.try_emplace(info.name, info);
}

SerializeableTypeInfoReference SerializeableTypeBank::getInstanceByName(std::string_view name) const
{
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
