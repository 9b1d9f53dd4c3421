#pragma once

#include <memory>

namespace libp {

/// A position in some sequence of T.
template <typename T>
class IContainerCursor {
public:
    virtual ~IContainerCursor() = default;

    virtual const T& get() const = 0;
    virtual void increase() = 0;
    /// Cursors of different classes are never equal.
    virtual bool equals(const IContainerCursor& other) const = 0;
};

/// What the cursors over a standard iterator have in common; `Cursor` is the derived class.
template <typename Cursor, typename T, typename Iterator>
class IteratorCursor : public IContainerCursor<T> {
public:
    explicit IteratorCursor(Iterator start) : position(start) {}

    void increase() override { ++position; }

    bool equals(const IContainerCursor<T>& other) const override
    {
        const auto* const sameClass = dynamic_cast<const Cursor*>(&other);
        return sameClass && sameClass->position == position;
    }

protected:
    Iterator position;
};

/// Walks the elements of a container.
template <typename Container>
class BaseContainerCursor final
    : public IteratorCursor<BaseContainerCursor<Container>, typename Container::value_type,
                            typename Container::const_iterator> {
public:
    using BaseContainerCursor::IteratorCursor::IteratorCursor;

    const typename Container::value_type& get() const override { return *this->position; }
};

/// Walks the keys of a map.
template <typename Map>
class PairKeyCursor final
    : public IteratorCursor<PairKeyCursor<Map>, typename Map::key_type, typename Map::const_iterator> {
public:
    using PairKeyCursor::IteratorCursor::IteratorCursor;

    const typename Map::key_type& get() const override { return this->position->first; }
};

/// Any cursor over T as a value, for range-based loops. Copies share their position.
template <typename T>
class ContainerCursor final : public IContainerCursor<T> {
public:
    template <typename Container>
    static ContainerCursor make(typename Container::const_iterator position)
    {
        return ContainerCursor(std::make_shared<BaseContainerCursor<Container>>(position));
    }

    template <typename Map>
    static ContainerCursor make_keys(typename Map::const_iterator position)
    {
        return ContainerCursor(std::make_shared<PairKeyCursor<Map>>(position));
    }

    const T& get() const override { return impl->get(); }
    void increase() override { impl->increase(); }

    bool equals(const IContainerCursor<T>& other) const override
    {
        const auto* const sameClass = dynamic_cast<const ContainerCursor*>(&other);
        return sameClass && impl->equals(*sameClass->impl);
    }

    const T& operator*() const { return get(); }
    bool operator==(const ContainerCursor& other) const { return equals(other); }

    ContainerCursor& operator++()
    {
        increase();
        return *this;
    }

private:
    explicit ContainerCursor(std::shared_ptr<IContainerCursor<T>> cursor) : impl(std::move(cursor)) {}

    std::shared_ptr<IContainerCursor<T>> impl;
};

} // namespace libp
