#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/Dynamic.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace libp {

/// How one kind of value is written and read.
struct SerializeableTypeInfo {
    /// The kind's tag in the text.
    std::string name;
    const std::type_info* type = nullptr;
    /// Writes the value part of a block at the cursor; returns the number of bytes written.
    std::function<int(const Dynamic&, shared_buf&)> serializer;
    /// Reads the zero-terminated value part of a block.
    std::function<Dynamic(const char*)> deserializer;
    /// The deserializer reads only what it needs from the start of the text, and never past a bracket, as the
    /// number parsers do. It may then be handed the value part in place, with the rest of the text after it.
    bool readsPrefix = false;
};

/// A handle on a record of a bank, valid as long as the bank.
class SerializeableTypeInfoReference {
public:
    explicit SerializeableTypeInfoReference(const SerializeableTypeInfo& record) : info(&record) {}

    const std::string& name() const { return info->name; }
    const std::type_info* type() const { return info->type; }
    int serialize(const Dynamic& value, shared_buf& out) const { return info->serializer(value, out); }
    Dynamic deserialize(const char* text) const { return info->deserializer(text); }
    bool readsPrefix() const { return info->readsPrefix; }

private:
    const SerializeableTypeInfo* info;
};

/// The kinds that have a written form, by tag and by type. Look-ups throw `error` for what is not registered.
class SerializeableTypeBank {
public:
    /// Throws `error` if the type is registered already. A tag that is taken keeps its first meaning.
    void addSerializeableType(const SerializeableTypeInfo& info);

    SerializeableTypeInfoReference getInstanceByName(std::string_view name) const;
    SerializeableTypeInfoReference getInstanceByType(const std::type_info* type) const;

private:
    /// Tags are a few letters long and looked up once per value read.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const;
    };

    std::unordered_map<std::string, SerializeableTypeInfo, TagHash, std::equal_to<>> by_name;
    std::unordered_map<const std::type_info*, SerializeableTypeInfo> by_type;
};

} // namespace libp
