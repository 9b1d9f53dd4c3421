#pragma once

enum class PathType : int {
    Path = 1,
    /// One of the two pieces, on opposite sides of a cell, that make a bridge.
    Bridge = 2,
    /// Its loose end leads to the other piece with the same warp number.
    Warp = 3,
};

constexpr int operator&(PathType a, PathType b)
{
    return static_cast<int>(a) & static_cast<int>(b);
}

constexpr int operator|(PathType a, PathType b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}

/// A piece of path as a map gives it.
struct PathInfo {
    static constexpr int NoWarp = -1;

    PathType type = PathType::Path;
    /// The number that pairs two warp pieces.
    int warp = NoWarp;
};
