#pragma once

#include <algorithm>
#include <array>

/// The user indexes of the server's built-in opponents, from easy to hard.
inline constexpr std::array<long long, 14> BuiltInUsers{13,   16,   42,   1206, 1247, 1248, 1416,
                                                        1417, 1419, 1420, 1423, 1446, 2005, 2008};

/// They have no defence log, so a clear of their mazes uploads no replay.
constexpr bool isBuiltInUser(long long index)
{
    return std::ranges::find(BuiltInUsers, index) != BuiltInUsers.end();
}
