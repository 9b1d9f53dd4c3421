#pragma once

#include "foundation/values/DynamicList.h"
#include "foundation/views/BaseRef.h"
#include "foundation/views/record_shape.h"

namespace libp {

/// A list whose elements are all of kind T.
template <typename T, bool readonly>
class StaticListBaseRef : public BaseRef<DynamicList, readonly> {
public:
    using BaseRef<DynamicList, readonly>::BaseRef;

    int size() const { return this->storage->size(); }
    const T& get(int i) const { return this->storage->template get<T>(i); }

    void set(int i, T value) const requires(!readonly) { this->storage->set(i, std::move(value)); }

    /// Every element must be a T.
    static void check_shape(const DynamicList& list, shape_check& check)
    {
        check.each<T>(list, [](const T& /*element*/, int /*position*/) {});
    }

    auto cast_mutable() const { return StaticListBaseRef<T, false>(this->writable_storage()); }
    auto cast_immutable() const { return StaticListBaseRef<T, true>(*this->storage); }
};

} // namespace libp
