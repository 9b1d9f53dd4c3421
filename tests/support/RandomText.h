#pragma once

#include <random>
#include <string>

/// Letters that do not compress, the same for the same length.
inline std::string randomText(std::size_t length)
{
    std::minstd_rand random(length + 1);
    std::string text(length, ' ');
    for (char& letter : text)
        letter = static_cast<char>((random() % 2 ? 'a' : 'A') + random() % 26);
    return text;
}
