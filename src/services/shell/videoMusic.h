#pragma once

// A rewarded video brings its own sound. Neither call touches the music if the player has turned it off.
namespace shell {

void muteMusicForVideo();
void restoreMusicAfterVideo();

} // namespace shell
