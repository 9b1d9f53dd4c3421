#pragma once

#include "foundation/values/DynamicMap.h"

#include <initializer_list>
#include <string>

namespace shell {

using Payload = libp::DynamicMap<std::string>;

struct Field {
    const char* key;
    libp::Dynamic value;
};

libp::Dynamic makePayload(std::initializer_list<Field> fields);

/// The bytes that cross the bridge.
std::string encode(const libp::Dynamic& payload);
/// No bytes are no value. Throws `libp::error` for malformed ones.
libp::Dynamic decode(const std::string& bytes);

} // namespace shell
