/*
 * Takes the upgrade of a mine line or a roster monster from payment to raised level. A purchase
 * either pays gold and starts the timer, or completes the upgrade already held for the same index,
 * for rubies if time is left. The user's record holds one upgrade for the mine and one for the
 * monsters, and `NoUpgrade` as the index means that there is none. Nothing here fires when the
 * time is up: the level rises only when a later claim or purchase finds the upgrade finished.
 */
#include "server/economy/Upgrades.h"

#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "server/Refusal.h"
#include "server/economy/Wallet.h"

namespace server::upgrades {
namespace {

struct Terms {
    int gold;
    long long duration;
};

/// The course that every upgrade takes. What is upgraded, and on what terms, is left to the subclasses.
class Workshop {
public:
    Workshop(User user, UpgradeBaseRef<true> upgrade) : user(user), upgrade(upgrade.cast_mutable()) {}

    bool buy(int index)
    {
        // Buying the same index again means finishing it. If its time has run out this costs
        // nothing, and the answer is still false, so that starting the next level takes another
        // call.
        if (upgrade.index() == index) {
            if (isRunning(upgrade))
                wallet::payRubies(user, finishingPrice(upgrade.time_to() - libp::now()));
            complete();
            return false;
        }
        require(!isRunning(upgrade), ResultCode::UpgradePending, "another upgrade is running");
        // An upgrade of another index may have run out unclaimed. Its level has to be raised now,
        // because `start` overwrites the record that names it.
        claim();
        start(index);
        return true;
    }

    void claim()
    {
        if (upgrade.index() != NoUpgrade && !isRunning(upgrade))
            complete();
    }

protected:
    ~Workshop() = default;

    /// Refuses what cannot rise further.
    virtual Terms termsFor(int index) const = 0;
    virtual void raise(int index) = 0;
    virtual int finishingPrice(long long remaining) const { return AppConst::CostFinishUpgrade(remaining); }

    const User user;

private:
    void start(int index)
    {
        // The terms come first, since they refuse an upgrade that is at its limit before any gold
        // is taken.
        const Terms terms = termsFor(index);
        wallet::payGold(user, terms.gold);
        const long long now = libp::now();
        upgrade.get_rawdata() = UpgradeBaseRef<false>::create(index, now, now + terms.duration);
    }

    void complete()
    {
        // Needs the index, which the next step clears.
        raise(upgrade.index());
        upgrade.get_rawdata() = UpgradeBaseRef<false>::create();
    }

    const UpgradeBaseRef<false> upgrade;
};

class MineWorkshop final : public Workshop {
public:
    explicit MineWorkshop(User owner) : Workshop(owner, owner.mine_upgrade()) {}

private:
    Terms termsFor(int kind) const override
    {
        const int level = user.mine_level().get(kind);
        require(level < AppConst::MaxMineLevel, ResultCode::ItemOwned, "the mine is at its top level");
        require(level < AppConst::LimitMineUpgrade(user.planet_level()),
                "the upgrade needs a further planet");
        return {AppConst::CostMineUpgrade(kind, level, false), AppConst::TimeMineUpgrade(kind, level)};
    }

    void raise(int kind) override
    {
        user.mine_level().cast_mutable().set(kind, user.mine_level().get(kind) + 1);
    }
};

/// During the tutorial an upgrade takes so long that the player is sure to be shown how to finish it.
class MonsterWorkshop final : public Workshop {
public:
    explicit MonsterWorkshop(User owner) : Workshop(owner, owner.monster_upgrade()) {}

private:
    // The flag is set for a player who is past the tutorial, hence the negation.
    bool inTutorial() const { return !user.flags().tutorial(); }

    Terms termsFor(int slot) const override
    {
        const auto monster = user.monster_info().get(slot);
        require(monster.level() < AppConst::MaxMonsterLevel, ResultCode::ItemOwned,
                "the monster is at its top level");
        return {AppConst::CostMonsterUpgrade(monster.type(), monster.level(), false, inTutorial()),
                AppConst::TimeMonsterUpgrade(monster.type(), monster.level(), inTutorial())};
    }

    void raise(int slot) override
    {
        const auto monster = user.monster_info().get(slot).cast_mutable();
        monster.level(monster.level() + 1);
    }

    int finishingPrice(long long remaining) const override
    {
        if (!inTutorial())
            return Workshop::finishingPrice(remaining);
        // This is still the level from before the upgrade, and the index is still set, because
        // `buy` charges before it completes.
        const auto monster = user.monster_info().get(user.monster_upgrade().index());
        return AppConst::CostMonsterUpgrade(monster.type(), monster.level(), true, true);
    }
};

} // namespace

bool isRunning(UpgradeBaseRef<true> upgrade)
{
    return upgrade.index() != NoUpgrade && upgrade.time_to() > libp::now();
}

bool buyForMine(User user, int kind)
{
    requireRange(kind, 0, MineKind::Count - 1, "no such line of the mine");
    return MineWorkshop(user).buy(kind);
}

bool buyForMonster(User user, int slot)
{
    requireRange(slot, 0, user.monster_info().size() - 1, "no such roster slot");
    // A slot within the range can be empty, because a sold monster's slot is not given to another.
    require(user.monster_info().has_monster(slot), ResultCode::ItemNotOwned, "the monster has been sold");
    return MonsterWorkshop(user).buy(slot);
}

void claimForMine(User user)
{
    MineWorkshop(user).claim();
}

void claimForMonster(User user)
{
    MonsterWorkshop(user).claim();
}

} // namespace server::upgrades
