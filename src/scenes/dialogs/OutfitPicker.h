#pragma once

#include <functional>

class BaseSceneEx;

/// Lists the outfits, to be read about, bought, upgraded and put on. `onWear` is told of each outfit that is
/// chosen or paid for, once it is the payload's `outfit`.
void showOutfitPick(BaseSceneEx& scene, const std::function<void(int outfit)>& onWear);
