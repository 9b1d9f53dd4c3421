#pragma once

class BaseSceneEx;
class Panel;

/// Makes the price button of an outfit's upgrade dialog buy the next level. The scene's outfit picker must be
/// open beneath it; the close button is left to the caller.
void bindUpgradePlayer(BaseSceneEx& scene, Panel& dialog, int outfit);
