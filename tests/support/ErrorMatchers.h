#pragma once

#include "foundation/error.h"

#include <gmock/gmock.h>

#include <string>

/// Matches a function that throws a libp::error whose text holds `words`.
inline auto FailsWith(const std::string& words)
{
    return testing::ThrowsMessage<libp::error>(testing::HasSubstr(words));
}
