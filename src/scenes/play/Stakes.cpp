/*
 * Keeps a play's life in the navigation payload and works out stars and reward from it on each
 * call, so one change of life is enough to change all three. `begin()` has to fill the payload
 * before the others are used.
 */
#include "scenes/play/Stakes.h"

#include "game/rules/AppConst.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/PlaySceneConf.h"

#include <algorithm>

void stakes::begin()
{
    const auto payload = BaseScene::getNavigatePayload();
    // Any other value belongs to a play under way, whose remaining life and bought items must
    // outlast a new attempt.
    if (payload->life_safe() != NavigatePayload::NewPlay)
        return;
    const int fullLife = PlaySceneConf::ownedOutfit(payload->outfit_safe()).hit_point;
    payload->life(fullLife);
    payload->life_max(fullLife);
    payload->starting_item(0);
}

void stakes::addStartingItem(int item)
{
    BaseScene::getNavigatePayload()->starting_item().cast_mutable().set(item);
}

int stakes::stars()
{
    const auto payload = BaseScene::getNavigatePayload();
    return AppConst::ValueStarFromLife(payload->life(), payload->life_max());
}

int stakes::reward()
{
    return AppConst::ValueRewardFinal(BaseScene::getNavigatePayload()->gold_cansteal(), stars());
}

int stakes::takeDamage(const PlaySceneConf& conf, const CharacterInfo& killer)
{
    const auto payload = BaseScene::getNavigatePayload();
    const auto share = conf.wornOutfit().damage_ratio(killer.type);
    const int blow = AppConst::ValueMonsterDamage(killer.monster_type(), conf.levelOf(killer));
    // Capped at the life that is left: a blow of 30 at a ratio of 1/2 costs 15, but only 10 if 10
    // remain.
    const int damage = std::min(blow * share.value() / share.devider(), payload->life());
    payload->life(payload->life() - damage);
    return damage;
}
