#pragma once

#include <array>
#include <string>
#include <string_view>

namespace libgx {

/// A short language code such as "en"; empty at first.
class LanguageCode {
public:
    static constexpr int MaxLength = 8;

    /// The device's language as one of the game's, determined once a run.
    static LanguageCode& getSystemLanguage();
    /// Makes the next getSystemLanguage() ask the device again.
    static void forgetSystemLanguage();

    /// The game's language for a locale such as "zh-Hans"; English if it has none.
    static LanguageCode fromLocale(std::string locale);
    static bool isSupported(std::string_view language);

    const char* get() const { return code.data(); }
    /// Takes the first `n` characters; throws for more than `MaxLength`.
    void set(const char* name, int n);

    /// Compares the first three characters only.
    bool equals(const LanguageCode& other) const;
    /// False for null.
    bool equals(const char* name) const;

private:
    std::array<char, MaxLength + 1> code{};
};

} // namespace libgx
