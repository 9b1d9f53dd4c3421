#include "foundation/text/immutable_string.h"

#include "foundation/text/NumberText.h"

#include <cstring>

namespace libp {
namespace {

int copyInto(std::shared_ptr<const char[]>& text, std::string_view characters)
{
    const auto copy = std::make_shared<char[]>(characters.size() + 1);
    characters.copy(copy.get(), characters.size());
    text = copy;
    return static_cast<int>(characters.size());
}

} // namespace

int immutable_string_builder<char>::build(std::shared_ptr<const char[]>& text, long long value)
{
    return copyInto(text, NumberText(value).view());
}

int immutable_string_builder<char>::build(std::shared_ptr<const char[]>& text, double value,
                                          unsigned char precision)
{
    return copyInto(text, NumberText(value, precision).view());
}

immutable_string<char>::immutable_string(double value)
{
    init(value, NumberText::StandardDecimals);
}

immutable_string<char>::immutable_string(bool value)
{
    init(value);
}

immutable_string<char>::immutable_string(char character) : immutable_string(&character, 1) {}

immutable_string<char>::immutable_string(const char* characters)
    : immutable_string(characters, measure(characters))
{
}

immutable_string<char>::immutable_string(const char* characters, int n)
{
    init(characters, n);
}

immutable_string<char>::immutable_string(const std::string& characters)
    : immutable_string(std::string_view(characters))
{
}

immutable_string<char>::immutable_string(std::string_view characters)
    : immutable_string(characters.data(), static_cast<int>(characters.size()))
{
}

immutable_string<char>::immutable_string(constant_string<char> literal)
{
    init(literal);
}

int immutable_string<char>::measure(const char* characters)
{
    return characters ? static_cast<int>(std::strlen(characters)) : 0;
}

void immutable_string<char>::init(long long value)
{
    count = immutable_string_builder<char>::build(text, value);
}

void immutable_string<char>::init(unsigned long long value)
{
    count = copyInto(text, std::to_string(value));
}

void immutable_string<char>::init(double value, unsigned char precision)
{
    count = immutable_string_builder<char>::build(text, value, precision);
}

void immutable_string<char>::init(bool value)
{
    init(value ? constant_string<char>("true") : constant_string<char>("false"));
}

void immutable_string<char>::init(const char* characters, int n)
{
    if (characters && n > 0)
        count = copyInto(text, std::string_view(characters, n));
    else
        init(constant_string<char>(""));
}

void immutable_string<char>::init(constant_string<char> literal)
{
    // With no owner, the pointer frees nothing.
    text = std::shared_ptr<const char[]>(std::shared_ptr<void>(), literal.get());
    count = literal.length();
}

} // namespace libp
