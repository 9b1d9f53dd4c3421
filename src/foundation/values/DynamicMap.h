#pragma once

#include "foundation/values/Dynamic.h"
#include "foundation/values/StableArray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace libp {

/// Values by key, in the order they were inserted; the key is `std::string` or `long long`.
/// Copies are deep, and inserting leaves references to other values valid.
template <typename Key>
class DynamicMap {
    static_assert(OneOf<Key, std::string, long long>);

    /// Texts are looked up as views, so that reading a field by its literal name allocates nothing.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using Entries = internal::StableArray<std::pair<const Key, Dynamic>>;

public:
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    DynamicMap();
    DynamicMap(const DynamicMap& other);
    DynamicMap(DynamicMap&& other) noexcept;
    ~DynamicMap();

    DynamicMap& operator=(DynamicMap other) noexcept;

    /// Replaces the content by a copy of the other's.
    void copy(const DynamicMap& other);
    /// Replaces the content by the other's, which is left empty.
    void move(DynamicMap& other);

    /// Throws `error`, and leaves `value` alone, if the key is present.
    void insert(KeyView key, Dynamic&& value);
    /// A key that is present keeps its place.
    void insert_override(KeyView key, Dynamic value);
    void clear();

    int size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(KeyView key) const;
    iterator find(KeyView key);
    const_iterator find(KeyView key) const;

    /// Throws `std::out_of_range` for a missing key.
    const Dynamic& get(KeyView key) const;

    template <typename T>
    const T& get(KeyView key) const
    {
        return get(key).template cast<T>();
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    /// Small records are searched from the start; larger maps keep an index beside their entries.
    static constexpr int ScannedEntries = 8;

    /// One key in the index.
    struct Slot {
        /// The entry's position + 1, or 0 when the slot is free.
        std::uint32_t entry;
        /// The top half of the key's spread hash. It picks the slot at any size, so growing reads no keys,
        /// and it spares most key comparisons.
        std::uint32_t hash;
    };

    static std::uint32_t hashOf(KeyView key);
    /// The entry's position, or -1, with the key's hash once the map has an index.
    std::pair<int, std::uint32_t> locate(KeyView key) const;
    int position(KeyView key) const { return locate(key).first; }
    /// `hash` is that of `locate`.
    void append(KeyView key, Dynamic&& value, std::uint32_t hash);
    void growIndex();
    void place(Slot slot);

    Entries entries;
    /// Open addressing over the entries, no more than half full. Empty until the map outgrows
    /// `ScannedEntries`.
    std::unique_ptr<Slot[]> slots;
    int slotBits = 0;
};

extern template class DynamicMap<std::string>;
extern template class DynamicMap<long long>;

} // namespace libp
