#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/Dynamic.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const;
    };

    /// A tag of up to seven letters as one number, or none for a longer one.
    static std::optional<std::uint64_t> packTag(std::string_view tag);

    std::unordered_map<std::string, SerializeableTypeInfo, TagHash, std::equal_to<>> by_name;
    std::unordered_map<const std::type_info*, SerializeableTypeInfo> by_type;
    /// Tags are looked up once per value read, and are few and short: comparing a dozen numbers is quicker
    /// than hashing. The records are those of `by_name`, which stay where they are.
    std::vector<std::pair<std::uint64_t, const SerializeableTypeInfo*>> by_short_name;
};

} // namespace libp
