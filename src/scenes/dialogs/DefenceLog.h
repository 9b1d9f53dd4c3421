#pragma once

class BaseSceneEx;

/// Downloads the attacks on the player's maze and offers their replays and revenge. With `recentOnly` it asks
/// for those since the last login, once a session, and shows nothing if there are none.
void showDefenceLog(BaseSceneEx& scene, bool recentOnly);
