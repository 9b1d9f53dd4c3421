#include "foundation/values/DynamicMap.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace libp {

namespace {

/// Spreads the standard hash, which is the number itself for an integer, over the top bits that pick a slot.
template <typename KeyView>
std::size_t slotOf(KeyView key, int slotBits)
{
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((std::hash<KeyView>()(key) * Spread) >> (64 - slotBits));
}

} // namespace

template <typename Key>
DynamicMap<Key>::DynamicMap() = default;

template <typename Key>
DynamicMap<Key>::DynamicMap(const DynamicMap& other) : entries(other.entries), slotBits(other.slotBits)
{
    if (other.slots) {
        slots = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t{1} << slotBits);
        std::copy_n(other.slots.get(), std::size_t{1} << slotBits, slots.get());
    }
}

template <typename Key>
DynamicMap<Key>::DynamicMap(DynamicMap&& other) noexcept
    : entries(std::move(other.entries)), slots(std::move(other.slots)),
      slotBits(std::exchange(other.slotBits, 0))
{
}

template <typename Key>
DynamicMap<Key>::~DynamicMap() = default;

template <typename Key>
DynamicMap<Key>& DynamicMap<Key>::operator=(DynamicMap other) noexcept
{
    entries.swap(other.entries);
    slots.swap(other.slots);
    std::swap(slotBits, other.slotBits);
    return *this;
}

template <typename Key>
void DynamicMap<Key>::copy(const DynamicMap& other)
{
    *this = other;
}

template <typename Key>
void DynamicMap<Key>::move(DynamicMap& other)
{
    *this = std::move(other);
}

template <typename Key>
void DynamicMap<Key>::insert(KeyView key, Dynamic&& value)
{
    if (position(key) >= 0)
        throw error("DynamicMap::insert() Key already exists!");
    append(key, std::move(value));
}

template <typename Key>
void DynamicMap<Key>::insert_override(KeyView key, Dynamic value)
{
    if (const int held = position(key); held >= 0)
        entries[held].second = std::move(value);
    else
        append(key, std::move(value));
}

template <typename Key>
void DynamicMap<Key>::clear()
{
    entries.clear();
    slots.reset();
    slotBits = 0;
}

template <typename Key>
bool DynamicMap<Key>::contains(KeyView key) const
{
    return position(key) >= 0;
}

template <typename Key>
auto DynamicMap<Key>::find(KeyView key) -> iterator
{
    const int held = position(key);
    return held < 0 ? entries.end() : entries.iterator_at(held);
}

template <typename Key>
auto DynamicMap<Key>::find(KeyView key) const -> const_iterator
{
    const int held = position(key);
    return held < 0 ? entries.end() : entries.iterator_at(held);
}

template <typename Key>
const Dynamic& DynamicMap<Key>::get(KeyView key) const
{
    const int held = position(key);
    if (held < 0)
        throw std::out_of_range(make_str("DynamicMap::get() no such key. - %0", key));
    return entries[held].second;
}

template <typename Key>
int DynamicMap<Key>::position(KeyView key) const
{
    if (!slots) {
        for (int entry = 0; entry < entries.size(); ++entry) {
            if (entries[entry].first == key)
                return entry;
        }
        return -1;
    }
    const std::size_t mask = (std::size_t{1} << slotBits) - 1;
    for (std::size_t slot = slotOf(key, slotBits);; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots[slot];
        if (held == 0)
            return -1;
        if (entries[static_cast<int>(held - 1)].first == key)
            return static_cast<int>(held - 1);
    }
}

template <typename Key>
void DynamicMap<Key>::append(KeyView key, Dynamic&& value)
{
    const int entry = entries.size();
    if (entry >= ScannedEntries && 2 * (std::size_t{1} + entry) > (std::size_t{1} << slotBits))
        growIndex();
    entries.emplace_back(Key(key), std::move(value));
    if (slots)
        addToIndex(entry);
}

/// Rebuilds the index with twice the slots, or makes it; the map is unchanged if that throws.
template <typename Key>
void DynamicMap<Key>::growIndex()
{
    constexpr int FirstSlotBits = 5;
    static_assert(2 * ScannedEntries < (1 << FirstSlotBits));
    auto grown = std::make_unique<std::uint32_t[]>(std::size_t{1} << std::max(FirstSlotBits, slotBits + 1));
    slots.swap(grown);
    slotBits = std::max(FirstSlotBits, slotBits + 1);
    for (int entry = 0; entry < entries.size(); ++entry)
        addToIndex(entry);
}

template <typename Key>
void DynamicMap<Key>::addToIndex(int entry)
{
    const std::size_t mask = (std::size_t{1} << slotBits) - 1;
    std::size_t slot = slotOf(KeyView(entries[entry].first), slotBits);
    while (slots[slot] != 0)
        slot = (slot + 1) & mask;
    slots[slot] = static_cast<std::uint32_t>(entry + 1);
}

template class DynamicMap<std::string>;
template class DynamicMap<long long>;

} // namespace libp
