#pragma once

#include "foundation/serializer/SerializeableTypeBank.h"

/// The one text form in which values are stored and sent. Each value is a block "[tag:value]":
///
///     [smap:[:name][as:red%0fox][:levels][list:[i4:3][f8:2.50][void:]]]
///
/// Floats keep two decimals. The reader skips white space and "{comments}" everywhere.
/// Any number of threads may use it at once.
class DynamicNetTextSerializer : public libp::SerializeableTypeBank {
public:
    /// Never destroyed, so the destructors of other statics may use it.
    static DynamicNetTextSerializer* instance();

    DynamicNetTextSerializer(const DynamicNetTextSerializer&) = delete;
    DynamicNetTextSerializer& operator=(const DynamicNetTextSerializer&) = delete;

    /// Writes one block at the cursor, without a terminating zero, and returns its length.
    /// Throws `libp::error` for points and pairs, which have no written form.
    int serialize(const libp::Dynamic& value, libp::shared_buf& out) const;

    /// Reads the first block of a zero-terminated text. Any bad text throws `libp::error`.
    libp::Dynamic deserialize(const char* text) const;
    /// The same, refusing a text whose binary values unpack to more than `maxBinaryBytes` together.
    libp::Dynamic deserialize(const char* text, long long maxBinaryBytes) const;

private:
    DynamicNetTextSerializer();

    void init();
};
