#pragma once

#include "foundation/values/Dynamic.h"
#include "foundation/values/StableArray.h"

#include <initializer_list>

namespace libp {

/// A list of values. Copies are deep, and appending leaves references to elements valid.
class DynamicList {
public:
    using const_iterator = internal::StableArray<Dynamic>::const_iterator;

    DynamicList();
    /// `n` empty values. Mind that `DynamicList{n}` is a list of one `int`.
    explicit DynamicList(int n);
    DynamicList(std::initializer_list<Dynamic> values);
    DynamicList(const DynamicList& other);
    DynamicList(DynamicList&& other) noexcept;
    ~DynamicList();

    DynamicList& operator=(DynamicList other) noexcept;

    /// Replaces the content by a copy of the other's.
    void copy(const DynamicList& other);
    /// Replaces the content by the other's, which is left empty.
    void move(DynamicList& other);

    int size() const { return static_cast<int>(elements.size()); }
    bool empty() const { return elements.empty(); }

    /// Throws `std::out_of_range` outside the list.
    const Dynamic& get(int pos) const;

    template <typename T>
    const T& get(int pos) const
    {
        return get(pos).cast<T>();
    }

    /// Replaces an element. Never appends: throws `error` outside the list.
    void set(int pos, Dynamic&& value);
    void push_back(Dynamic&& value);
    void push_back(const Dynamic& value);
    void clear();

    const_iterator begin() const { return elements.begin(); }
    const_iterator end() const { return elements.end(); }

private:
    internal::StableArray<Dynamic> elements;
};

} // namespace libp
