/*
 * Silences the background music for a rewarded video and afterwards brings it back at the player's
 * own setting.
 */
#include "services/shell/videoMusic.h"

#include "services/AudioHandle.h"
#include "services/session/AppConf.h"

namespace shell {
namespace {

void setVolumeIfMusicIsOn(float volume)
{
    constexpr float Inaudible = 0.0001F;
    // Tests the setting, not the current volume, so the restore still works while the music is
    // muted.
    if (AppConf::instance()->volume_bgm() > Inaudible)
        AudioHandle::instance()->setBackgroundVolume(volume);
}

} // namespace

void muteMusicForVideo()
{
    setVolumeIfMusicIsOn(0);
}

void restoreMusicAfterVideo()
{
    setVolumeIfMusicIsOn(AppConf::instance()->volume_bgm());
}

} // namespace shell
