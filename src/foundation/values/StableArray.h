#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace libp::internal {

/// A growing array whose elements never move, so that references to them stay valid while it grows. The
/// elements live in blocks of 8, 16, 32 and so on. Unlike a deque, an empty one holds no memory and moving
/// one allocates nothing: values are built and handed on by the million, and most lists and records are
/// small.
template <typename T>
class StableArray {
    static constexpr int FirstBlockShift = 3;
    static constexpr int FirstBlockSize = 1 << FirstBlockShift;
    /// Blocks after the first, enough for any `int` count.
    static constexpr int MoreBlocks = 31 - FirstBlockShift;

    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const StableArray, StableArray>;

    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T*, T*>;
        using reference = std::conditional_t<Const, const T&, T&>;

        Iterator() = default;
        Iterator(Owner& array, int position) : owner(&array), index(position)
        {
            if (position < array.count) {
                block = blockOf(position);
                element = array.blockAt(block) + (position - blockStart(block));
                blockEnd = array.blockAt(block) + blockSize(block);
            }
        }
        /// A mutable iterator serves where a const one is asked.
        operator Iterator<true>() const requires(!Const) { return Iterator<true>(*owner, index); }

        reference operator*() const { return *element; }
        pointer operator->() const { return element; }

        Iterator& operator++()
        {
            ++element;
            if (++index < owner->count && element == blockEnd) {
                ++block;
                element = owner->blockAt(block);
                blockEnd = element + blockSize(block);
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index == b.index; }

    private:
        Owner* owner = nullptr;
        pointer element = nullptr;
        pointer blockEnd = nullptr;
        int index = 0;
        int block = 0;
    };

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    StableArray() = default;
    StableArray(const StableArray& other) : StableArray()
    {
        for (const T& element : other)
            emplace_back(element);
    }
    StableArray(StableArray&& other) noexcept { swap(other); }
    ~StableArray() { release(); }

    StableArray& operator=(StableArray other) noexcept
    {
        swap(other);
        return *this;
    }

    void swap(StableArray& other) noexcept
    {
        std::swap(first, other.first);
        std::swap(more, other.more);
        std::swap(count, other.count);
    }

    int size() const { return count; }
    bool empty() const { return count == 0; }

    /// No bounds check.
    T& operator[](int position) { return const_cast<T&>(std::as_const(*this)[position]); }
    const T& operator[](int position) const
    {
        if (position < FirstBlockSize)
            return first[position];
        const int block = blockOf(position);
        return more[block - 1][position - blockStart(block)];
    }

    template <typename... Args>
    T& emplace_back(Args&&... arguments)
    {
        T* const place = reserveNext();
        T* const element = new (place) T(std::forward<Args>(arguments)...);
        ++count;
        return *element;
    }

    /// Destroys every element and gives the memory back.
    void clear() noexcept
    {
        release();
        first = nullptr;
        more.reset();
        count = 0;
    }

    iterator begin() { return {*this, 0}; }
    iterator end() { return {*this, count}; }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, count}; }
    iterator iterator_at(int position) { return {*this, position}; }
    const_iterator iterator_at(int position) const { return {*this, position}; }

private:
    static int blockOf(int position)
    {
        return std::bit_width(static_cast<unsigned>(position >> FirstBlockShift) + 1) - 1;
    }
    static int blockStart(int block) { return (FirstBlockSize << block) - FirstBlockSize; }
    static int blockSize(int block) { return FirstBlockSize << block; }

    T* blockAt(int block) const { return block == 0 ? first : more[block - 1]; }

    /// Where the next element goes, in a new block if it starts one. A block stays allocated once made,
    /// also when the element built in it throws.
    T* reserveNext()
    {
        if (count < FirstBlockSize) {
            if (!first)
                first = std::allocator<T>().allocate(FirstBlockSize);
            return first + count;
        }
        const int block = blockOf(count);
        if (!more)
            more = std::make_unique<T*[]>(MoreBlocks);
        T*& storage = more[block - 1];
        if (!storage)
            storage = std::allocator<T>().allocate(blockSize(block));
        return storage + (count - blockStart(block));
    }

    void release() noexcept
    {
        for (T& element : *this)
            element.~T();
        if (first)
            std::allocator<T>().deallocate(first, FirstBlockSize);
        for (int block = 1; more && block <= MoreBlocks && more[block - 1]; ++block)
            std::allocator<T>().deallocate(more[block - 1], blockSize(block));
    }

    T* first = nullptr;
    std::unique_ptr<T*[]> more;
    int count = 0;
};

} // namespace libp::internal
