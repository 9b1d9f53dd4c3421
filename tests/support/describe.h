#pragma once

#include "services/shell/ShellPayload.h"

#include <map>
#include <string>

/// A value's text form, but a map as its "key=text" pairs in the order of the keys, so that it can be
/// compared.
inline std::string describe(const libp::Dynamic& value)
{
    using Record = libp::DynamicMap<std::string>;
    if (!value.cast_check<Record>())
        return shell::encode(value);

    const auto& record = value.cast<Record>();
    std::string text;
    for (const auto& [key, field] : std::map<std::string, libp::Dynamic>(record.begin(), record.end()))
        text += (text.empty() ? "" : " ") + key + "=" + describe(field);
    return text;
}
