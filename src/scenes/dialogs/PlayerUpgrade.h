#pragma once

#include <functional>

class BaseSceneEx;
class Panel;

/// The id under which a scene marks its outfit picker while that is open.
constexpr int OutfitPickerMark = 2301;

/// Makes the price button of an outfit's upgrade dialog buy the next level and refresh the scene's outfit
/// picker. `onBought` runs while the dialog is still open, before its notice takes its place. The close
/// button is left to the caller.
void bindUpgradePlayer(BaseSceneEx& scene, Panel& dialog, int outfit,
                       const std::function<void()>& onBought = {});
