/*
 * Turns a request into a call of its rule in two steps: the signal picks a branch, and the branch
 * reads the category number as that signal's own enum and `extra` as the kind that the rule takes.
 * Rules with a result return it as the reply's value; the others break out of their switch to an
 * empty one. An unknown signal or category leaves as a `Refusal`. Nothing here catches an
 * exception or takes back what ran before it, so undoing a half-done request is left to the
 * caller.
 */
#include "server/requests/Transactions.h"

#include "game/rules/Fuel.h"
#include "server/Refusal.h"
#include "server/accounts/Mazes.h"
#include "server/accounts/Profile.h"
#include "server/economy/Fuel.h"
#include "server/economy/Rewards.h"
#include "server/economy/Shop.h"
#include "server/economy/Upgrades.h"
#include "server/economy/Wallet.h"
#include "server/invasions/DefenceLog.h"
#include "server/leagues/Leagues.h"

namespace server {
namespace {

using libp::Dynamic;

// Ends every `default:` below. Being noreturn, it lets `download` finish on its switch with no
// return after it.
[[noreturn]] void refuseUnknown()
{
    throw Refusal(ResultCode::ConditionNotMatched, "no such signal or category");
}

/// For an argument that must be well formed although no rule needs it.
template <typename Kind>
void requireKind(const Dynamic& argument)
{
    // The value is tested and dropped: a Heartbeat, PlayFuel or LeagueList must carry a long long,
    // but which one makes no difference.
    require(argument.cast_check<Kind>(), "an argument is of the wrong kind");
}

// A request without `extra` gets an empty value, so categories that never look at it, such as
// MineGold or DeadStock, need not be sent one.
const Dynamic& extraOf(RemoteBindPayloadBaseRef<true> request)
{
    // Static because the function returns a reference, which `carryOut` still uses after this call
    // has ended.
    static const Dynamic Nothing;
    return request.get_rawdata().contains("extra") ? request.extra() : Nothing;
}

void sell(User user, RemoteBindSellCategory category, const Dynamic& extra)
{
    // Tested before `extra` is read, so another category is refused whatever its argument holds.
    if (category != RemoteBindSellCategory::Monster)
        refuseUnknown();
    shop::sellMonster(user, extra.cast<int>());
}

} // namespace

// Converting a number to an enum checks nothing: one without a case passes through and is refused
// by the default of the inner switch. The category is read inside the cases, so a Heartbeat is
// handled without looking at it.
Dynamic Transactions::carryOut(Account& account, RemoteBindPayloadBaseRef<true> request)
{
    using enum RemoteBindSignal;
    const Dynamic& extra = extraOf(request);
    switch (request.signal()) {
    case Invade: return invade(account, extra.cast<libp::DynamicList>());
    case Download: return download(account.user(), RemoteBindDownloadCategory{request.category()}, extra);
    case Buy: return buy(account, RemoteBindBuyCategory{request.category()}, extra);
    case Take: return take(account.user(), RemoteBindTakeCategory{request.category()}, extra);
    case Upload: upload(account, RemoteBindUploadCategory{request.category()}, extra); break;
    case Sell: sell(account.user(), RemoteBindSellCategory{request.category()}, extra); break;
    case Heartbeat: requireKind<long long>(extra); break;
    default: refuseUnknown();
    }
    return {};
}

Dynamic Transactions::invade(Account& account, const libp::DynamicList& arguments)
{
    const UserId target = arguments.get<long long>(0);
    const AttackId attack = arguments.get<long long>(1);
    const bool skip = arguments.get<bool>(2);
    // The list is target, attack, skip. (7, 5, false) is revenge on player 7 for attack 5, (7, 0,
    // false) searches and (7, 0, true) skips. (7, 5, true) is refused, since a revenge names its
    // target and has nothing to skip, and so is a list with a fourth element.
    require(arguments.size() == 3 && attack >= -1 && !(skip && attack > 0), "the arguments are out of range");
    // The defender's log would show the guest's index, which is its credential.
    require(!account.isGuest(), "guests cannot invade");

    if (attack > 0)
        return invasions.revenge(account.user(), target, attack);
    // An attack of 0 or -1 names none, and the target is then ignored.
    return skip ? invasions.skip(account.user()) : invasions.search(account.user());
}

void Transactions::upload(Account& account, RemoteBindUploadCategory category, const Dynamic& extra)
{
    using enum RemoteBindUploadCategory;
    const User user = account.user();
    switch (category) {
    case Flags: profile::setFlags(user, extra.cast<long long>()); break;
    case Achievements: user.achievements(extra.cast<long long>()); break;
    case Map: storeMaze(account, extra.cast<libp::shared_buf>()); break;
    case Nickname: profile::setNickname(user, extra.cast<std::string>()); break;
    case InvadeReplay: invasions.report(user, ReplayPayloadBaseRef<true>(extra.cast<Record>())); break;
    case LoginBlocker: invasions.keepReserved(user, extra.cast<long long>()); break;
    // Checked against its range and then dropped; no state changes.
    case LoginKind: requireRange(extra.cast<long long>(), 0, 1, "no such kind of login"); break;
    case MonsterSupply: shop::convertSupply(user, extra.cast<long long>()); break;
    default: refuseUnknown();
    }
}

Dynamic Transactions::download(User user, RemoteBindDownloadCategory category, const Dynamic& extra)
{
    const DefenceLog log(storage);
    switch (category) {
    case RemoteBindDownloadCategory::LeagueList:
        requireKind<long long>(extra);
        return leagues::table(user, storage.ladder);
    case RemoteBindDownloadCategory::DefenceLog:
        // `extra` may be left out here, and the rows are then asked for from 0 on.
        return log.rowsSince(user.idx_user(), extra ? extra.cast<long long>() : 0);
    case RemoteBindDownloadCategory::DefenceReplay:
        return log.replay(user.idx_user(), extra.cast<long long>());
    default: refuseUnknown();
    }
}

Dynamic Transactions::buy(Account& account, RemoteBindBuyCategory category, const Dynamic& extra)
{
    using enum RemoteBindBuyCategory;
    const User user = account.user();
    switch (category) {
    case MonsterNew: return shop::buyMonster(user, extra.cast<int>());
    case MonsterUpgrade: return upgrades::buyForMonster(user, extra.cast<int>());
    case MineUpgrade: return upgrades::buyForMine(user, extra.cast<int>());
    case RubyPack: shop::grantRubyPack(user, extra.cast<int>()); break;
    case FuelPack: fuel::buyOffer(user, extra.cast<int>()); break;
    case OutfitUpgrade: shop::buyOutfit(user, extra.cast<int>()); break;
    case StartingItem: shop::buyStartingItem(user, extra.cast<int>()); break;
    case StartingItemByAd: shop::grantStartingItem(user, extra.cast<int>()); break;
    case PlayStartingItem: wallet::useItem(user, extra.cast<int>()); break;
    case Planet: buyPlanet(account, extra.cast<libp::shared_buf>()); break;
    // Starts the match as InvadeFuel does, but burns no fuel.
    case PlayFree: invasions.start(user, extra.cast<long long>()); break;
    case InvadeFuel: startInvasion(user, extra.cast<long long>()); break;
    case PlayFuel:
        requireKind<long long>(extra);
        fuel::burn(user, Fuel::PerLevel);
        break;
    case SupplyExtend:
        // Zero is the sole index accepted, so the rule itself is not given one.
        require(extra.cast<int>() == 0, "no such extension");
        shop::buySupply(user);
        break;
    case SpecialOffer:
        require(extra.cast<int>() == 0, "no such offer");
        shop::grantSpecialOffer(user);
        break;
    default: refuseUnknown();
    }
    return {};
}

Dynamic Transactions::take(User user, RemoteBindTakeCategory category, const Dynamic& extra)
{
    using enum RemoteBindTakeCategory;
    // A lambda, so that `extra` is cast to a record just in the cases that take a claim; in others
    // it is a number, a string or a list, or is not read.
    const auto claim = [&extra] { return rewards::Claim(extra.cast<Record>()); };
    switch (category) {
    case InvadeClear: return invasions.clear(user, claim());
    case InvadeRouletteBonus: return invasions.spinAgain(user);
    case PromotionCode: return codes.redeem(user, extra.cast<std::string>(), storage.accounts);
    // The reply repeats the argument, but only once `takeGift` has returned without throwing.
    case AdReward: rewards::takeGift(user, extra.cast<int>()); return extra;
    case MineGold: rewards::emptyMine(user); break;
    case DeadStock: rewards::collectDeadStock(user); break;
    case SingleClear: rewards::clearLevel(user, claim()); break;
    case TutorialClear: rewards::clearTutorialInvasion(user, claim(), storage.accounts); break;
    case LeagueReward: leagues::takeSeasonReward(user); break;
    case ProgressEvent: rewards::progress(user, extra.castenum<ProgressingEventType>()); break;
    case InvadeChoiceBonus: doubleGold(user, extra.cast<libp::DynamicList>()); break;
    case CurrencyExchange: rewards::exchangeCurrency(user, extra.cast<int>()); break;
    default: refuseUnknown();
    }
    return {};
}

// The Map upload and the purchase of a planet both come through here, so neither can store a maze
// that has not been through `checkOwn`.
void Transactions::storeMaze(Account& account, const libp::shared_buf& text)
{
    mazes::checkOwn(text.make_str(), account.user());
    storage.accounts.saveMaze(account, text.view());
}

void Transactions::buyPlanet(Account& account, const libp::shared_buf& maze)
{
    // Bought first, so that the maze is checked against the user as the purchase leaves it. If the
    // maze is then refused, the purchase has already run and is the caller's to undo.
    shop::buyPlanet(account.user());
    storeMaze(account, maze);
}

void Transactions::startInvasion(User user, UserId target)
{
    // The match is started before the fuel is burnt, so a target without a match costs nothing.
    require(invasions.start(user, target), ResultCode::TargetNotFound,
            "there is no match against that target");
    fuel::burn(user, Fuel::PerInvasion);
}

void Transactions::doubleGold(User user, const libp::DynamicList& arguments)
{
    invasions.doubleGold(user, arguments.get<long long>(0), arguments.get<int>(1));
}

} // namespace server
