#pragma once

#include "scenes/base/BaseSceneEx.h"

struct PlaySceneConf;

// The screens on which a board is looked at before its fuel is paid. They last as long as the scene.

/// For a level and for the tutorial's invasion.
void showSingleEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf);

/// Also names the opponent, who can be skipped.
void showInvadeEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf);

/// The first-run tutorial's pointer at the start button: on the entry screen of its first level, marked,
/// until the button is clicked; and at its first invasion, where the click moves the tutorial on. The pointer
/// holds the focus, so nothing else on the screen takes touches.
void guideTutorialToStart(BaseSceneEx& scene, const PlaySceneConf& conf);
