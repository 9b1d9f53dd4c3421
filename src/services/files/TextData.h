#pragma once

#include "foundation/event.h"
#include "foundation/text/make_str.h"
#include "foundation/values/DynamicMap.h"

#include <string>
#include <string_view>

/// The texts of the current language.
class TextData {
public:
    static TextData* instance();

    /// Switches to a language of `AppConst::LocaleList`. If that throws, no texts are left.
    void load(const std::string& language);

    /// The key itself if the language has no such text.
    std::string get(std::string_view key) const;

    void reset() { *this = TextData(); }

    /// With each key that was asked for in vain; the gallery listens.
    libp::event<std::string_view> on_missing;

private:
    TextData() = default;

    libp::DynamicMap<std::string> texts;
};

/// The text of a key, with its placeholders filled if there are arguments.
template <libp::FormatArgument... Args>
std::string localized(std::string_view key, const Args&... arguments)
{
    if constexpr (sizeof...(Args) == 0)
        return TextData::instance()->get(key);
    else
        return libp::make_str(TextData::instance()->get(key), arguments...);
}
