#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace server {

/// One run of a prepared statement, which is free for the next run when this object goes.
class Query {
public:
    explicit Query(sqlite3_stmt* prepared);

    /// Fills the next parameter. A string is stored as a blob, so it may hold any bytes.
    void bind(long long value);
    void bind(std::string_view bytes);

    /// Moves to the next row; false if there is none.
    bool next();

    /// Reads the row's columns in order.
    template <typename... Values>
    void read(Values&... values) const
    {
        int column = 0;
        (readColumn(column++, values), ...);
    }

    /// The row's first column.
    template <typename Value>
    Value value() const
    {
        Value first{};
        read(first);
        return first;
    }

private:
    struct Reset {
        void operator()(sqlite3_stmt* finished) const;
    };

    template <std::integral Integer>
    void readColumn(int column, Integer& value) const
    {
        value = static_cast<Integer>(integerAt(column));
    }

    void readColumn(int column, std::string& bytes) const;
    long long integerAt(int column) const;
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement;
    int boundCount = 0;
};

} // namespace server
