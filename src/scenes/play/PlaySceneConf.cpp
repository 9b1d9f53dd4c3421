#include "scenes/play/PlaySceneConf.h"

#include "game/rules/AppConst.h"
#include "scenes/base/BaseScene.h"
#include "services/session/VolatileData.h"

namespace {

bool isOutfit(int outfit)
{
    return outfit >= 0 && outfit < Outfit::Count;
}

int ownedLevel(int outfit)
{
    return VolatileData::instance()->localuser().outfit().get(outfit);
}

/// A flag that names no outfit gives one that has no picture, and the replay ends as unplayable.
int replayedOutfit(const NavigatePayload& payload)
{
    const ReplayContext& replay = VolatileData::instance()->replay();
    const int flag = replay.count() > 0 ? replay.findPermanentItem() : 0;
    return flag != 0 ? flag - static_cast<int>(ReplayEventFlag::Outfit) : payload.outfit_safe();
}

} // namespace

PlaySceneConf PlaySceneConf::fromPayload(const NavigatePayload& payload)
{
    PlaySceneConf conf;
    conf.mode = payload.playmode();
    // The game's own scenes choose the outfit; one that is not owned is worn at level 0 (`ownedOutfit`).
    conf.outfit = conf.mode == PlayMode::Replay ? replayedOutfit(payload) : payload.outfit_safe();
    if (conf.hasStakes())
        conf.entry = payload.entry();

    switch (conf.mode) {
    case PlayMode::Single:
        conf.category = payload.category();
        conf.index = payload.index();
        conf.mapFile = libp::make_str("single_%0_%1.xml", conf.category, conf.index);
        break;
    case PlayMode::Invade:
        conf.index = payload.index();
        conf.map = payload.map();
        break;
    case PlayMode::Test:
    case PlayMode::InvadeTutorial: conf.map = payload.map(); break;
    case PlayMode::Replay: conf.map = VolatileData::instance()->replay().map(); break;
    case PlayMode::Tutorial:
        conf.index = payload.index();
        conf.mapFile = libp::make_str("tutorial_%0.xml", conf.index);
        break;
    default: break;
    }
    return conf;
}

bool PlaySceneConf::hasStakes() const
{
    return mode == PlayMode::Single || mode == PlayMode::Invade || mode == PlayMode::InvadeTutorial;
}

int PlaySceneConf::levelOf(const CharacterInfo& character) const
{
    if (character.type == CharacterType::Player)
        return 0;
    if (mode == PlayMode::Single)
        return AppConst::ValueMonsterLevel(category, index, character.monster_type());

    const bool hasRoster = isForeign() || mode == PlayMode::Test;
    if (!hasRoster || character.index == CharacterInfo::NoRosterIndex)
        return 0;
    return BaseScene::getNavigatePayload()->monster_info().get(character.index).level();
}

OutfitData PlaySceneConf::ownedOutfit(int outfit)
{
    // An outfit outside the table fails in the table's own lookup, not in that of the player's list.
    return AppConst::MakeOutfitData(outfit, isOutfit(outfit) ? ownedLevel(outfit) : Outfit::NotOwned);
}
