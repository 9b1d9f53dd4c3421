#pragma once

class BaseSceneEx;
class PlanetView;

namespace lobby {

/// Opens the list in which outfits are chosen, bought and upgraded. The runner on the planet changes at once,
/// and the payload carries the choice into the next plays.
void showOutfitPick(BaseSceneEx& scene, PlanetView& planet);

} // namespace lobby
