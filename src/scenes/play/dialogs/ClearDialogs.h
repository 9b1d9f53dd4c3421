#pragma once

class BaseSceneEx;
struct InvasionResult;
struct OutfitData;

// The dialogs of a won play. Each stamps its stars in, counts up to what has been paid, and leaves the scene
// when it is closed. `gold` is without the bonus of the outfit, which has a banner of its own.

void showSingleClearDialog(BaseSceneEx& scene, int stars, int gold, const OutfitData& outfit);

/// Put up by hand on the top layer, not pushed: it stands on an input surface of its own under
/// `TutorialClearKey`, and leaves the dialog stack once, by OK or by `popDialog` for the back key.
void showTutorialExClearDialog(BaseSceneEx& scene, int stars, int gold);
constexpr int TutorialClearKey = 1230000;

/// Offers to double the gold for a video or, with all stars, spins the roulette to `sector`.
void showInvadeClearDialog(BaseSceneEx& scene, const InvasionResult& result, int sector,
                           const OutfitData& outfit);
