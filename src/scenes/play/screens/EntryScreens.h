#pragma once

#include "scenes/base/BaseSceneEx.h"

struct PlaySceneConf;

// The screens on which a board is looked at before its fuel is paid. They last as long as the scene.

/// For a level and for the tutorial's invasion.
void showSingleEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf);

/// Also names the opponent, who can be skipped.
void showInvadeEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf);
