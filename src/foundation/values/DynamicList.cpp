/*
 * Implements a bounds-checked list of values on top of an array that grows in blocks. Copying and
 * moving into an existing list both go through the by-value assignment operator, which swaps
 * storage with its argument. Reading and writing by position make the same range test but throw
 * different exception types.
 */
#include "foundation/values/DynamicList.h"

#include "foundation/error.h"

#include <stdexcept>

namespace libp {

DynamicList::DynamicList() = default;
DynamicList::DynamicList(const DynamicList& other) = default;
DynamicList::DynamicList(DynamicList&& other) noexcept : elements(std::move(other.elements)) {}
DynamicList::DynamicList(std::initializer_list<Dynamic> values)
{
    for (const Dynamic& value : values)
        elements.emplace_back(value);
}
DynamicList::~DynamicList() = default;

DynamicList::DynamicList(int n)
{
    if (n < 0)
        throw error("DynamicList::DynamicList()");
    for (int i = 0; i < n; ++i)
        elements.emplace_back();
}

DynamicList& DynamicList::operator=(DynamicList other) noexcept
{
    // The argument already holds its own copy or the moved-out elements, so the swap cannot fail,
    // and the old elements are destroyed with the argument when it goes out of scope.
    elements.swap(other.elements);
    return *this;
}

void DynamicList::copy(const DynamicList& other)
{
    *this = other;
}

void DynamicList::move(DynamicList& other)
{
    *this = std::move(other);
}

const Dynamic& DynamicList::get(int pos) const
{
    if (pos < 0 || pos >= size())
        throw std::out_of_range("DynamicList::get() out of range.");
    return elements[pos];
}

void DynamicList::set(int pos, Dynamic&& value)
{
    if (pos < 0 || pos >= size())
        throw error("DynamicList::set() out of range.");
    elements[pos] = std::move(value);
}

void DynamicList::push_back(Dynamic&& value)
{
    elements.emplace_back(std::move(value));
}

void DynamicList::push_back(const Dynamic& value)
{
    elements.emplace_back(value);
}

void DynamicList::clear()
{
    elements.clear();
}

} // namespace libp
