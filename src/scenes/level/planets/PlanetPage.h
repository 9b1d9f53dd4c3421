#pragma once

#include "ui/widgets/InteractiveNode.h"

class LevelProgress;

namespace planet_page {

constexpr engine::Size PageSize{840, 638};

// Marked on the page. A locked planet has only the first two.

/// Holds all the planet's pictures and its name.
constexpr int PlanetNode = 1310000;
constexpr int Face = 1320000;
/// The glow behind the face.
constexpr int Back = 1330000;
constexpr int PlanetButton = 1410000;
/// Circuit's alone.
constexpr int Gear = 1340000;

/// The tag of a level's button on the page.
constexpr int levelTag(int level)
{
    return 1400000 + level;
}

// Tags in the planet node. The user data of those that change size is their full scale in percent.

constexpr int HaloAurora = 1320000;
constexpr int VortexMoonA = 1300000;
constexpr int VortexMoonB = 1310000;
constexpr int MandalaInnerLight = 1300000;
constexpr int MandalaOuterLight = 1300001;

} // namespace planet_page

/// The planet, its trail and its ten levels, placed as "level_offset_<planet>.ns" says. The page's extra
/// value is the planet's resting position. No button is bound or registered yet.
InteractiveNode* createPlanetPage(int planet, const LevelProgress& progress);

engine::Node* createClosingPage();
