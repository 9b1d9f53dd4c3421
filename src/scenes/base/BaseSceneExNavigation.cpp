/*
 * Leaves the scene, either by a plain fade to black or by way of an invasion that the server must
 * grant first. All the ways out here end in `fadeInAndNavigate`. For an invasion, the opponent is
 * written into the shared payload before the fade begins, ready for the play scene.
 */
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/base/screenCover.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

void BaseSceneEx::fadeInAndNavigate(long long duration, const SceneFactory& factory)
{
    leaving = true;
    // Nothing here pops this again, so work handed to `whenIdle` from now on does not run either.
    pushAnimationStack();
    Node* cover = addChild(createScreenCover(0), SceneZ::Fade);
    animate(cover, duration, [this, cover, factory](float ratio, bool last) {
        if (last)
            navigateTo(factory);
        else
            cover->setOpacity(static_cast<int>(engine::Opaque * ratio));
    });
}

void BaseSceneEx::navigate(Route route)
{
    fadeInAndNavigate(FadeMs, [route] { return Routes::open(route); });
}

void BaseSceneEx::navigateWhenIdle(Route route)
{
    whenIdle([this, route] { navigate(route); });
}

void BaseSceneEx::beginInvadeTransaction(long long target, long long replay, bool revenge)
{
    const auto invade = [this, revenge](ServerResult result) {
        // Read whole before anything is written, so that a record that cannot be played changes nothing.
        NavigatePayload opponent;
        if (!opponent.takeOpponent(result.ret()))
            return;
        VolatileData* session = VolatileData::instance();
        session->loginblock_last(0);

        // Held in a local so that the reference below stays valid throughout.
        const auto shared = getNavigatePayload();
        NavigatePayload& payload = *shared;
        payload.lastscene(LastSceneType::Lobby);
        payload.choosePlay(PlayMode::Invade);
        // The opponent's values replace those set above under the same key. `revenge_mode` follows
        // the loop so that it has the last word, and the replay begins after it because it reads
        // the merged monsters.
        for (const auto& [key, value] : opponent)
            payload.insert_override(key, value);
        payload.revenge_mode(revenge);

        session->replay().begin(payload.monster_info(), payload.monster_upgrade());
        navigate(Route::Play);
    };
    // `invade` runs only if the server agrees. The two codes listed get an alert of their own;
    // other refusals are mostly just logged.
    requestQuietly(RemoteBind::instance()->invade(target, replay, false), invade,
                   {{RemoteBindResultCode::TargetNotFound, "no_opponents"},
                    {RemoteBindResultCode::TargetHaveShield, "player_is_online"}});
}
