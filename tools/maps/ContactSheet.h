#pragma once

#include <string>
#include <vector>

namespace maps {

struct Exhibit {
    std::string caption;
    std::string mapText;
};

/// An SVG picture of the maps, in rows.
std::string contactSheet(const std::vector<Exhibit>& exhibits, int columns);

} // namespace maps
