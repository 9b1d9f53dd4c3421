#pragma once

#include <type_traits>

namespace libp {

/// What every typed view is: one pointer to storage that it neither owns nor checks, and must not outlive.
/// Like a pointer, a const view can still write; it is `readonly` that forbids it.
template <typename Storage, bool readonly>
class BaseRef {
public:
    using storage_type = Storage;
    using storage_reference = std::conditional_t<readonly, const Storage&, Storage&>;

    explicit BaseRef(storage_reference viewed) : storage(&viewed) {}

    storage_reference get_rawdata() const { return *storage; }

protected:
    Storage& writable_storage() const { return const_cast<Storage&>(*storage); }

    std::remove_reference_t<storage_reference>* storage;
};

} // namespace libp
