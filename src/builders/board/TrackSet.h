#pragma once

#include <string>

/// The looks of a board. Their sheets hold the same frame names, so only one can be loaded at a time.
namespace track_set {

constexpr int Count = 3;

inline std::string backgroundFile(int set)
{
    return "bg_play_set" + std::to_string(set) + ".jpg";
}

inline std::string sheetFile(int set)
{
    return "sheet_play_path_set" + std::to_string(set) + ".plist";
}

} // namespace track_set
