#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace libp {

/// The tables that numbers in records index, and the ranges that they lie within, known to a layer above the
/// records and named as the views name them ("league", "planet", "balance"...).
class shape_tables {
public:
    virtual ~shape_tables() = default;

    /// False for a table that it does not know, so that a misnamed table shows at the first honest reply.
    virtual bool indexes(std::string_view table, long long number) const = 0;
    /// The same for a range.
    virtual bool holds(std::string_view range, long long number) const = 0;
    /// The length of a list that is read at every index of the table.
    virtual int length(std::string_view table) const = 0;
};

/// What a field's kind does not say: the table that its number indexes (for a list, each of its numbers),
/// the table by whose indexes a list is read, the longest list that the game takes (0 for any), and the
/// range that a number must lie within for the game to show it and compute with it.
struct field_limits {
    const char* values = nullptr;
    const char* indexed_by = nullptr;
    int max_length = 0;
    const char* within = nullptr;
};

/// Holds a record against the shape that its view reads and keeps the first departure, with its path such as
/// "local.monster_info[2]". Kinds are strict, as the views read them. Without tables, numbers are not
/// checked against any.
class shape_check {
public:
    /// In a `partial` record, as a reply's record of what changed, the top level's fields may be missing.
    explicit shape_check(const shape_tables* tables = nullptr, bool partial = false)
        : tables(tables), partialDepth(partial ? 0 : -1)
    {
    }

    bool fits() const { return departure.empty(); }
    /// Empty while the record fits.
    const std::string& fault() const { return departure; }

    /// The fault is kept only if it is the first.
    void fail(const std::string& what);

    /// Names a part of the record in the paths of faults found while `body` runs.
    template <typename Body>
    void inside(std::string part, const Body& body)
    {
        path.push_back(std::move(part));
        body();
        path.pop_back();
    }

    template <typename T>
    void field(const DynamicMap<std::string>& record, std::string_view key, field_limits limits = {})
    {
        if (!fits())
            return;
        if (!record.contains(key)) {
            if (static_cast<int>(path.size()) != partialDepth)
                inside(std::string(key), [this] { fail("is missing"); });
            return;
        }
        inside(std::string(key), [&] { value<T>(record.get(key), limits); });
    }

    template <typename T>
    void field(const DynamicList& record, int position, field_limits limits = {})
    {
        if (!fits())
            return;
        inside(subscript(position), [&] {
            if (position >= record.size())
                fail("is missing");
            else
                value<T>(record.get(position), limits);
        });
    }

    /// The same for a record that holds only what changed: its fields may be missing.
    template <typename T>
    void changed_field(const DynamicMap<std::string>& record, std::string_view key)
    {
        const int outer = std::exchange(partialDepth, static_cast<int>(path.size()) + 1);
        field<T>(record, key);
        partialDepth = outer;
    }

    /// Checks the kind of `held` as a field of type T is read, a sub-record's own shape and the limits.
    template <typename T>
    void value(const Dynamic& held, field_limits limits = {})
    {
        if (!fits())
            return;
        if constexpr (std::is_same_v<T, Dynamic>) {
            return;
        } else if constexpr (std::is_enum_v<T>) {
            kind<int>(held);
        } else if constexpr (requires { typename T::storage_type; }) {
            if (!kind<typename T::storage_type>(held))
                return;
            if constexpr (requires { T::check_shape(held.cast<typename T::storage_type>(), *this); })
                T::check_shape(held.cast<typename T::storage_type>(), *this);
            limit(held.cast<typename T::storage_type>(), limits);
        } else {
            if (kind<T>(held))
                limit(held.cast<T>(), limits);
        }
    }

    /// Checks that every element is a T, then hands each to `body` with its position.
    template <typename T, typename Body>
    void each(const DynamicList& list, const Body& body)
    {
        for (int position = 0; position < list.size() && fits(); ++position) {
            inside(subscript(position), [&] {
                if (kind<T>(list.get(position)))
                    body(list.get<T>(position), position);
            });
        }
    }

    /// A table's index, if there are tables.
    void index(long long number, const char* table);
    /// `index` for a number inside the current part, named by `part`.
    void index(std::string part, long long number, const char* table);
    /// A number within a range, if there are tables.
    void range(long long number, const char* range);

private:
    template <typename T>
    bool kind(const Dynamic& held)
    {
        if (held.cast_check<T>())
            return true;
        fail(std::string("is not ") + kind_name<T>());
        return false;
    }

    template <typename T>
    static constexpr const char* kind_name()
    {
        if constexpr (std::is_same_v<T, bool>)
            return "a bool";
        else if constexpr (std::is_same_v<T, int>)
            return "an int";
        else if constexpr (std::is_same_v<T, long long>)
            return "a long long";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else if constexpr (std::is_same_v<T, shared_buf>)
            return "a buffer";
        else if constexpr (std::is_same_v<T, DynamicList>)
            return "a list";
        else if constexpr (std::is_same_v<T, DynamicMap<std::string>>)
            return "a map";
        else if constexpr (std::is_same_v<T, DynamicMap<long long>>)
            return "a map by number";
        else
            return "of its kind";
    }

    void limit(long long number, field_limits limits);
    void limit(int number, field_limits limits) { limit(static_cast<long long>(number), limits); }
    void limit(const DynamicList& list, field_limits limits);
    template <typename T>
    void limit(const T& /*other*/, field_limits /*limits*/)
    {
    }

    static std::string subscript(int position) { return "[" + std::to_string(position) + "]"; }

    const shape_tables* tables;
    /// Where fields may be missing: the length of the path inside a partial record, or -1.
    int partialDepth;
    std::vector<std::string> path;
    std::string departure;
};

} // namespace libp
