#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"

// The dialogs that offer a way on for watching a video.

/// Asks for the rewarded video of a play; see `BaseSceneEx::showRewardedVideo`.
void showVideo(BaseSceneEx& scene, const BaseSceneEx::Action& onWatched);

/// Offers an invasion without fuel.
void showFuelOffer(BaseSceneEx& scene, const BaseSceneEx::Action& onWatched);

/// Offers another go at full life. A click of the OK button reports the end of the play to the shell and
/// runs `onGiveUp`, which closes the dialog. Throws for a mode in which life cannot run out.
void showFailDialog(BaseSceneEx& scene, PlayMode mode, const BaseSceneEx::Action& onWatched,
                    const BaseSceneEx::Action& onGiveUp);

/// Takes touches in that dialog, but is not marked: the id is that of its first star.
constexpr int FailDialogVideoButton = 1310000;
