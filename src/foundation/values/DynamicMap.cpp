/*
 * Keeps key-value pairs in insertion order and finds them by a linear scan while they are few, or
 * through an open-addressing index once there are more. Lookups and inserts all start in locate,
 * and the inserting methods hand its hash on to append. There the index is grown first, then the
 * entry is stored, and last place writes its slot. Single entries are never removed, so a free
 * slot reliably ends a search.
 */
#include "foundation/values/DynamicMap.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace libp {

template <typename Key>
DynamicMap<Key>::DynamicMap() = default;

template <typename Key>
DynamicMap<Key>::DynamicMap(const DynamicMap& other) : entries(other.entries), slotBits(other.slotBits)
{
    // Slots hold positions rather than pointers, and the copied entries keep their order, so the
    // index can be copied as it stands without hashing a key.
    if (other.slots) {
        slots = std::make_unique_for_overwrite<Slot[]>(std::size_t{1} << slotBits);
        std::copy_n(other.slots.get(), std::size_t{1} << slotBits, slots.get());
    }
}

// Resetting the source's slotBits together with its slots lets it be filled again like a new map;
// a stale size would delay the making of its index.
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
    const auto [held, hash] = locate(key);
    if (held >= 0)
        throw error("DynamicMap::insert() Key already exists!");
    append(key, std::move(value), hash);
}

template <typename Key>
void DynamicMap<Key>::insert_override(KeyView key, Dynamic value)
{
    const auto [held, hash] = locate(key);
    if (held >= 0)
        entries[held].second = std::move(value);
    else
        append(key, std::move(value), hash);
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

/// Spreads the standard hash, which is the number itself for an integer, over the top bits.
template <typename Key>
std::uint32_t DynamicMap<Key>::hashOf(KeyView key)
{
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    // The product wraps at 64 bits and its upper half is kept, because slots are picked by the top
    // bits of the hash. Small integers taken as they are would all start at slot 0.
    return static_cast<std::uint32_t>((std::hash<KeyView>()(key) * Spread) >> 32);
}

template <typename Key>
std::pair<int, std::uint32_t> DynamicMap<Key>::locate(KeyView key) const
{
    if (!slots) {
        for (int entry = 0; entry < entries.size(); ++entry) {
            if (entries[entry].first == key)
                return {entry, 0};
        }
        return {-1, 0};
    }
    const std::uint32_t hash = hashOf(key);
    const std::uint32_t mask = (std::uint32_t{1} << slotBits) - 1;
    // The top slotBits bits give the first slot and the mask wraps the walk: with 5 bits, hash
    // 0xF8000000 starts at slot 31 and goes on at 0. The loop needs no bound because append keeps
    // at least half of the slots free.
    for (std::uint32_t next = hash >> (32 - slotBits);; next = (next + 1) & mask) {
        const Slot slot = slots[next];
        if (slot.entry == 0)
            return {-1, hash};
        const int entry = static_cast<int>(slot.entry - 1);
        if (slot.hash == hash && entries[entry].first == key)
            return {entry, hash};
    }
}

template <typename Key>
void DynamicMap<Key>::append(KeyView key, Dynamic&& value, std::uint32_t hash)
{
    const bool hashed = slots != nullptr;
    const int entry = entries.size();
    // The test counts the entry about to be added. The ninth entry finds slotBits at 0, and 18 > 1
    // makes the index. With 32 slots the 16th entry still fits, as 2 * 16 is not above 32, while
    // the 17th gives 34 and doubles it.
    if (entry >= ScannedEntries && 2 * (std::size_t{1} + entry) > (std::size_t{1} << slotBits))
        growIndex();
    // The entry is built before its slot is written, so a throw here leaves no slot that points
    // past the end.
    entries.emplace_back(Key(key), std::move(value));
    // If the index was made just now, `hash` is only the 0 that locate returns for a scanned map,
    // so the key must be hashed here.
    if (slots)
        place({.entry = static_cast<std::uint32_t>(entry + 1), .hash = hashed ? hash : hashOf(key)});
}

/// Makes the index, or doubles it; the map is unchanged if that throws.
template <typename Key>
void DynamicMap<Key>::growIndex()
{
    constexpr int FirstSlotBits = 5;
    static_assert(2 * ScannedEntries < (1 << FirstSlotBits));
    const int grownBits = std::max(FirstSlotBits, slotBits + 1);
    // The allocation comes before the exchange, so a failure leaves the old index in place.
    // make_unique zeroes the new slots, which marks them as free.
    std::unique_ptr<Slot[]> held =
        std::exchange(slots, std::make_unique<Slot[]>(std::size_t{1} << grownBits));
    // Must be computed before slotBits changes, as it is the length of the old index.
    const std::size_t heldSlots = held ? std::size_t{1} << slotBits : 0;
    slotBits = grownBits;
    if (!held) {
        for (int entry = 0; entry < entries.size(); ++entry)
            place({.entry = static_cast<std::uint32_t>(entry + 1), .hash = hashOf(entries[entry].first)});
    }
    for (std::size_t slot = 0; slot < heldSlots; ++slot) {
        if (held[slot].entry != 0)
            place(held[slot]);
    }
}

template <typename Key>
void DynamicMap<Key>::place(Slot slot)
{
    const std::uint32_t mask = (std::uint32_t{1} << slotBits) - 1;
    std::uint32_t next = slot.hash >> (32 - slotBits);
    // Keys are not compared, so the key must be known to be absent, and without a free slot this
    // loop would never end.
    while (slots[next].entry != 0)
        next = (next + 1) & mask;
    slots[next] = slot;
}

template class DynamicMap<std::string>;
template class DynamicMap<long long>;

} // namespace libp
