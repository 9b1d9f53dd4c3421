#pragma once

#include "foundation/error.h"

#include <gmock/gmock.h>

#include <string>

/// Matches a function that throws a libp::error whose text holds `words`.
inline auto FailsWith(const std::string& words)
{
    return testing::ThrowsMessage<libp::error>(testing::HasSubstr(words));
}

/// The text of the `libp::error` that `action` throws.
template <typename Action>
std::string errorOf(const Action& action)
{
    try {
        action();
    } catch (const libp::error& failure) {
        return failure.what();
    }
    return "(nothing was thrown)";
}

/// Expects the expression to throw a `libp::error` with exactly this text.
#define EXPECT_ERROR(expression, text) EXPECT_EQ(errorOf([&] { static_cast<void>(expression); }), text)
