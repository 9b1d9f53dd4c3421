#pragma once

// Conversion between zero-terminated UTF-8 and 16-bit units, one unit per character: no surrogate pairs.
extern "C" {

struct unicode_result {
    /// The terminating zero was converted, and is included in both counts.
    static constexpr int Complete = 0;
    /// Call again with the input after `consumed`.
    static constexpr int OutputFull = 1;
    /// The counts mean nothing.
    static constexpr int Invalid = -1;

    int status;
    int consumed;
    int produced;
};

/// Writes at most `count` units.
unicode_result unicode_utf8_to_ucs2(const char* src, unsigned short* dst, int count);

/// Writes at most `length` bytes, and stops as soon as fewer than three are left.
unicode_result unicode_ucs2_to_utf8(const unsigned short* src, char* dst, int length);
}
