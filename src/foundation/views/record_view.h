#pragma once

// The vocabulary for typed views of records. A view names the key or position and the kind of each field
// once:
//
//     template <bool readonly>
//     class PilotBaseRef : public libp::MapBaseRef<readonly> {
//     public:
//         LIBP_VIEW(PilotBaseRef, libp::MapBaseRef<readonly>)
//         LIBP_FIELD(name, std::string)
//         LIBP_FIELD(rank, Rank)                       // an enumeration, stored as int
//         LIBP_FIELD(flags, FlagsBaseRef<true>)        // a sub-record
//         LIBP_FIELD(stars, libp::DynamicMap<long long>)
//         LIBP_SAFE_FIELD(gold, int, 0)
//     };
//
// The same declarations give the view's shape: `PilotBaseRef<true>::check_shape(record, check)` holds a
// record against the kinds and limits of its fields (see `libp::shape_check`), those of its base view, and
// the rules that the view adds with LIBP_SHAPE_RULE. A field is found by the line it is declared on, so each
// stands on a line of its own within `MaxViewLines` of LIBP_VIEW.
//
// `pilot.name()` reads and, on a writable view, `pilot.name("Ada")` writes. Setters take their argument by
// value, so they never empty the caller's variable. A sub-record is read as a read-only view, changed in
// place through its `cast_mutable()`, and set as a whole from its storage.
//
// Derive from `MapBaseRef`, `ListBaseRef`, `NamedBitsBaseRef`, `IntTupleRef` or another record's view.

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"
#include "foundation/views/BitArrayBaseRef.h"
#include "foundation/views/IntTupleRef.h"
#include "foundation/views/StaticListBaseRef.h"
#include "foundation/views/record_shape.h"

#include <utility>

namespace libp {

template <bool readonly>
using MapBaseRef = BaseRef<DynamicMap<std::string>, readonly>;

template <bool readonly>
using ListBaseRef = BaseRef<DynamicList, readonly>;

/// The base of views that give each bit of an integer a name.
template <typename T, bool readonly>
class NamedBitsBaseRef : public BitArrayBaseRef<T, readonly> {
public:
    using BitArrayBaseRef<T, readonly>::BitArrayBaseRef;

    T get_rawdata() const { return *this->storage; }
};

/// How a field declared as T is read, and what its setter takes. `Dynamic` declares a field of any kind.
template <typename T>
struct field_traits {
    using argument = T;

    static decltype(auto) read(const Dynamic& value)
    {
        if constexpr (std::is_same_v<T, Dynamic>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return value.castenum<T>();
        } else {
            static_assert(DynamicKind<T>);
            return value.cast<T>();
        }
    }
};

template <typename View>
requires requires
{
    typename View::storage_type;
}
struct field_traits<View> {
    using argument = typename View::storage_type;

    static View read(const Dynamic& value) { return View(value.cast<argument>()); }
};

/// Stands for the line of a view's header on which a field of the view is declared.
template <int Line>
struct shape_line {
};

/// How far below its LIBP_VIEW a view may declare fields.
inline constexpr int MaxViewLines = 160;

template <typename View, int First, int... Offsets>
void check_fields(const typename View::libp_storage& record, shape_check& check,
                  std::integer_sequence<int, Offsets...> /*lines*/)
{
    ((check.fits() ? View::libp_shape(shape_line<First + Offsets>{}, check, record) : void()), ...);
}

template <typename Base, typename Storage>
void check_base_shape(const Storage& record, shape_check& check)
{
    if constexpr (requires { Base::check_shape(record, check); })
        Base::check_shape(record, check);
}

} // namespace libp

/// Opens the view `Name` with the given base class: its constructors and casts. A writable view also converts
/// to the read-only one by itself.
#define LIBP_VIEW(Name, ...)                                                                                 \
    using libp_base = __VA_ARGS__;                                                                           \
    using libp_storage = typename libp_base::storage_type;                                                   \
    static constexpr int libp_first_line = __LINE__;                                                         \
    template <int Line>                                                                                      \
    static void libp_shape(::libp::shape_line<Line>, ::libp::shape_check&, const libp_storage&)              \
    {                                                                                                        \
    }                                                                                                        \
    /** Holds a record against what this view and its bases read. */                                         \
    static void check_shape(const libp_storage& record, ::libp::shape_check& check)                          \
    {                                                                                                        \
        ::libp::check_base_shape<libp_base>(record, check);                                                  \
        ::libp::check_fields<Name, libp_first_line>(                                                         \
            record, check, std::make_integer_sequence<int, ::libp::MaxViewLines>{});                         \
    }                                                                                                        \
    explicit Name(typename __VA_ARGS__::storage_reference viewed) : __VA_ARGS__(viewed) {}                   \
    template <bool otherReadonly>                                                                            \
    requires(readonly && !otherReadonly) Name(const Name<otherReadonly>& other)                              \
        : Name(other.cast_immutable())                                                                       \
    {                                                                                                        \
    }                                                                                                        \
    auto cast_mutable() const                                                                                \
    {                                                                                                        \
        return Name<false>(this->writable_storage());                                                        \
    }                                                                                                        \
    auto cast_immutable() const                                                                              \
    {                                                                                                        \
        return Name<true>(*this->storage);                                                                   \
    }

/// The accessors of a field that is found at `where` and stored with the container's function `store`, and
/// its part of the view's shape.
#define LIBP_ACCESSORS(where, store, name, limits, ...)                                                      \
    static void libp_shape(::libp::shape_line<__LINE__>, ::libp::shape_check& check,                         \
                           const libp_storage& record)                                                       \
    {                                                                                                        \
        static_assert(__LINE__ - libp_first_line < ::libp::MaxViewLines, "the view is too long");            \
        check.template field<__VA_ARGS__>(record, where, limits);                                            \
    }                                                                                                        \
    decltype(auto) name() const                                                                              \
    {                                                                                                        \
        return ::libp::field_traits<__VA_ARGS__>::read(this->storage->get(where));                           \
    }                                                                                                        \
    void name(typename ::libp::field_traits<__VA_ARGS__>::argument newValue) const requires(!readonly)       \
    {                                                                                                        \
        this->storage->store(where, ::libp::Dynamic(std::move(newValue)));                                   \
    }

/// A field of a map view, stored under its name.
#define LIBP_FIELD(name, ...) LIBP_ACCESSORS(#name, insert_override, name, {}, __VA_ARGS__)

/// A field of a map view whose number, or list, is held to `limits`, a `libp::field_limits`.
#define LIBP_FIELD_LIMITED(name, limits, ...)                                                                \
    LIBP_ACCESSORS(#name, insert_override, name, limits, __VA_ARGS__)

/// A field of a map view whose key cannot serve as a name.
#define LIBP_FIELD_KEYED(key, name, ...) LIBP_ACCESSORS(key, insert_override, name, {}, __VA_ARGS__)

/// A field of a map view that also has `name_safe()`, which gives the default if it is missing or of another
/// kind.
#define LIBP_SAFE_FIELD(name, Type, ...)                                                                     \
    LIBP_FIELD(name, Type)                                                                                   \
    Type name##_safe() const                                                                                 \
    {                                                                                                        \
        if (!this->storage->contains(#name))                                                                 \
            return __VA_ARGS__;                                                                              \
        try {                                                                                                \
            return name();                                                                                   \
        } catch (const std::bad_cast&) {                                                                     \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    }

/// A field of a list view. Its setter never appends: the list must have its full length.
#define LIBP_FIELD_AT(position, name, ...) LIBP_ACCESSORS(position, set, name, {}, __VA_ARGS__)

/// A field of a list view whose number, or list, is held to `limits`, a `libp::field_limits`.
#define LIBP_FIELD_AT_LIMITED(position, name, limits, ...)                                                   \
    LIBP_ACCESSORS(position, set, name, limits, __VA_ARGS__)

/// A rule of the view's shape that its fields' kinds and limits do not state; a static function of
/// `(libp::shape_check& check, const Storage& record)` whose body follows. It runs only on a record whose
/// fields above it fit, but in a partial record they may be missing.
#define LIBP_SHAPE_RULE(check, record)                                                                       \
    static void libp_shape(::libp::shape_line<__LINE__>, ::libp::shape_check& check,                         \
                           const libp_storage& record)

/// An element of a tuple view, as `int` or an enumeration.
#define LIBP_ELEMENT(index, name, Type)                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return static_cast<Type>(this->get(index));                                                          \
    }                                                                                                        \
    void name(Type newValue) const requires(!readonly)                                                       \
    {                                                                                                        \
        this->set(index, static_cast<decltype(this->get(index))>(newValue));                                 \
    }

/// A flag of a view of named bits.
#define LIBP_BIT(bit, name) LIBP_ELEMENT(bit, name, bool)
