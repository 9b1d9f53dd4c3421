/*
 * Turns the device's locale into a language code that the game supports and keeps it in a variable
 * shared by the whole process. The locale is normalised, cut to two letters, renamed if Chinese
 * and checked against AppConst's list.
 */
#include "services/libgx/LanguageCode.h"

#include "engine/app/Application.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "game/rules/AppConst.h"

#include <algorithm>

namespace libgx {
namespace {

constexpr auto FallbackLanguage = "en";
constexpr int LanguageLength = 2;
constexpr int ComparedLength = 3;

LanguageCode systemLanguage;

std::string normalised(std::string locale)
{
    if (locale.empty())
        return FallbackLanguage;
    if (locale.size() == LanguageLength)
        return locale;
    for (char& character : locale) {
        if (character == '-')
            character = '_';
        else if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return locale;
}

} // namespace

LanguageCode& LanguageCode::getSystemLanguage()
{
    // An empty code means that the device has not been asked yet, which is also the state that
    // forgetSystemLanguage() restores.
    if (systemLanguage.equals(""))
        systemLanguage = fromLocale(engine::Application::getLocale());
    return systemLanguage;
}

void LanguageCode::forgetSystemLanguage()
{
    systemLanguage = {};
}

LanguageCode LanguageCode::fromLocale(std::string locale)
{
    locale = normalised(std::move(locale));
    libp::log("Environment::getSystemLanguage: %0", locale);

    // For example, "zh-Hans" arrives here as "zh_hans", is cut to "zh" and becomes "cn".
    std::string language = locale.substr(0, LanguageLength);
    if (language == "zh")
        language = "cn";
    LanguageCode result;
    result.set(isSupported(language) ? language.c_str() : FallbackLanguage, LanguageLength);
    return result;
}

bool LanguageCode::isSupported(std::string_view language)
{
    return std::ranges::any_of(AppConst::LocaleList(),
                               [&](const auto& known) { return language == known.get(); });
}

void LanguageCode::set(const char* name, int n)
{
    if (n < 0 || n > MaxLength)
        throw libp::error("LanguageCode::set() length is out of range.");
    // The array has one element more than MaxLength, so at least one zero always follows the name.
    // Clearing the whole tail also removes what a longer earlier name left behind.
    std::fill(std::copy_n(name, n, code.begin()), code.end(), '\0');
}

bool LanguageCode::equals(const LanguageCode& other) const
{
    // For two-letter codes the third character is the terminator, so they are compared whole.
    return std::equal(code.begin(), code.begin() + ComparedLength, other.code.begin());
}

bool LanguageCode::equals(const char* name) const
{
    return name && std::string_view(get()) == name;
}

} // namespace libgx
