#pragma once

#include <string>
#include <vector>

/// What the start-up scene loads, by the names that the package knows.
namespace StartupFiles {

/// The texts of every language, read into the `ResourceBank` before the settings, in the package's
/// alphabetical order with Italian last.
std::vector<std::string> textFiles();

/// Preloaded while the first splash shows: every sound effect but that of a stolen gem, which loads when it
/// is first heard.
std::vector<std::string> sounds();

/// Read into the `ResourceBank`: the tables of sheets, fonts and levels, and the maps.
std::vector<std::string> tablesAndMaps();

/// Loaded into the `TextureBank`, where they stay.
std::vector<std::string> textures();

/// One for each of these, each sound effect and each font but the first, and one for the sign-in.
int stepCount();

} // namespace StartupFiles
