#pragma once

#include "scenes/base/BaseSceneEx.h"

// Each of these three leads to the lobby when it is closed.
void showTestFinishedDialog(BaseSceneEx& scene);
void showReplayFinishedDialog(BaseSceneEx& scene);
/// For another player's maze or replay that makes no sense.
void showUnplayableNotice(BaseSceneEx& scene);

/// A modal call at the end of a play, when the screen has no other way on. After a refusal's alert, the
/// player is asked whether to send it again; exactly one of the two handlers runs in the end.
void requestUntilAccepted(BaseSceneEx& scene, const std::function<libp::AsyncTaskBuilder()>& makeRequest,
                          const ResultHandler& onOkay, const BaseSceneEx::Action& onGivenUp);
