#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/base/screenCover.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

namespace {

void prepareInvasion(NavigatePayload& payload, bool revenge)
{
    payload.lastscene(LastSceneType::Lobby);
    payload.choosePlay(PlayMode::Invade);
    payload.revenge_mode(revenge);

    VolatileData* session = VolatileData::instance();
    session->loginblock_last(0);
    session->replay().begin(payload.monster_info(), payload.monster_upgrade());
}

} // namespace

void BaseSceneEx::fadeInAndNavigate(long long duration, const SceneFactory& factory)
{
    leaving = true;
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
        const auto payload = getNavigatePayload();
        if (!payload->takeOpponent(result.ret()))
            return;
        prepareInvasion(*payload, revenge);
        navigate(Route::Play);
    };
    requestQuietly(RemoteBind::instance()->invade(target, replay, false), invade,
                   {{RemoteBindResultCode::TargetNotFound, "no_opponents"},
                    {RemoteBindResultCode::TargetHaveShield, "player_is_online"}});
}
