#pragma once

#include "foundation/numbers/scan.h"

#include <string_view>
#include <type_traits>

/// Reads the fields of a replay line in order. Any one character separates two fields, and numbers are read
/// as `scan_i4` and `scan_i8` read them.
class FieldReader {
public:
    /// The text must end with a zero, and outlive the reader.
    explicit FieldReader(const char* text) : text(text) {}

    /// False unless every field is there. A point or a trigger that is malformed or missing throws its own
    /// error.
    template <typename... Fields>
    bool read(Fields&... fields)
    {
        return ((skipSeparator() && readField(fields)) && ...);
    }

    int used() const { return static_cast<int>(position); }

private:
    bool skipSeparator()
    {
        if (position > 0)
            ++position;
        return position <= text.size();
    }

    /// At the end of the text this is its closing zero.
    const char* rest() const { return text.data() + position; }

    bool readField(int& number) { return advance(scan_i4(rest(), &number)); }
    bool readField(long long& number) { return advance(scan_i8(rest(), &number)); }

    bool advance(int used)
    {
        position += used;
        return used > 0;
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    bool readField(Enum& code)
    {
        int number = 0;
        const bool found = readField(number);
        code = static_cast<Enum>(number);
        return found;
    }

    /// A point or a trigger.
    template <typename Record>
    requires std::is_class_v<Record>
    bool readField(Record& record)
    {
        position += record.deserialize(rest());
        return true;
    }

    std::string_view text;
    std::size_t position = 0;
};
