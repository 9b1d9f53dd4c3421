#include "server/invasions/Invasions.h"

#include "foundation/geometry/random.h"
#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "records/BuiltInUsers.h"
#include "server/Refusal.h"
#include "server/accounts/Identity.h"
#include "server/economy/Rewards.h"
#include "server/economy/Wallet.h"
#include "server/invasions/DefenceLog.h"
#include "server/invasions/Opponent.h"
#include "server/leagues/Leagues.h"

namespace server {
namespace {

/// Longer than the 225 seconds after which a playing client renews it.
constexpr long long ReservationTime = 5 * libp::MillisPerMinute;
/// However often it is renewed, and however often its matches are given up and found again, by one attacker
/// or by several: a defender's run of reservations ends only once nobody has reserved it for as long. The
/// rules set a play no time limit; this is the entry, the ready screen and the upload beside twenty plays of
/// the longest level, which its solution wins in 90 seconds.
constexpr long long LongestReservation = 30 * libp::MillisPerMinute;

/// The roulette's sector that pays nothing and offers another spin.
constexpr int BlankSector = 0;

int spinRoulette(User user)
{
    const auto percentUpTo = AppConst::ValueRewardRubyRetainPercentage();
    const auto sector = std::ranges::upper_bound(percentUpTo, libp::rand(99)) - percentUpTo.begin();
    wallet::earnRubies(user, AppConst::ValueRewardRuby().at(sector));
    return static_cast<int>(sector);
}

} // namespace

Record Invasions::search(User attacker)
{
    const std::optional<Match> current = storage.matches.find(attacker.idx_user());
    const bool keep = current && !current->isRevenge() && isThere(current->defender) &&
                      matchmaker.isAvailable(current->defender, current->attacker);
    return offer(attacker, keep ? current->defender : matchmaker.find(attacker, NoUser), Match::NoRevenge);
}

Record Invasions::skip(User attacker)
{
    wallet::payGold(attacker, AppConst::CostSkip(attacker.idx_league()));
    return offer(attacker, matchmaker.find(attacker, attacker.idx_match()), Match::NoRevenge);
}

Record Invasions::revenge(User attacker, UserId target, AttackId attack)
{
    require(storage.attacks.canAvenge(attacker.idx_user(), attack, target) &&
                !storage.accounts.maze(target).empty(),
            ResultCode::TargetNotFound, "there is no such attack to avenge");
    require(matchmaker.isAvailable(target, attacker.idx_user()), ResultCode::TargetHaveShield,
            "the target is connected or under attack");
    return offer(attacker, target, attack);
}

bool Invasions::start(User attacker, UserId target)
{
    const std::optional<Match> match = findMatch(attacker, target);
    if (!match)
        return false;
    if (match->isRevenge())
        storage.attacks.markAvenged(match->avenges);
    reserve(*match);
    return true;
}

void Invasions::keepReserved(User attacker, UserId target)
{
    if (const std::optional<Match> match = findMatch(attacker, target))
        reserve(*match);
}

libp::DynamicList Invasions::clear(User attacker, RemoteBindRewardPayloadBaseRef<true> claim)
{
    const std::optional<Match> match = findMatch(attacker, claim.idx_target());
    require(match.has_value(), "there is no match against that target");

    const int gold = rewards::payClear(attacker, claim, match->goldAtStake);
    attacker.gold_stolen_stack(attacker.gold_stolen_stack() + gold);
    const int stars = claim.star();
    const int trophies = AppConst::ValueTrophyChanged(attacker.trophy(), match->defenderTrophies, stars);
    const bool promoted = leagues::winTrophies(attacker, trophies);
    const bool perfect = stars == AppConst::MaxStars;
    const int sector = perfect ? spinRoulette(attacker) : BlankSector;

    Outcome outcome = close(attacker, *match);
    outcome.stars = stars;
    chargeDefender(outcome, gold, trophies);
    storage.matches.save(Victory{.attacker = match->attacker,
                                 .outcome = outcome,
                                 .goldWon = gold,
                                 .replayDue = true,
                                 .doublingDue = !perfect,
                                 .spinDue = perfect && sector == BlankSector,
                                 .mazeDigest = match->mazeDigest});
    libp::log("player %0 won %1 gold and %2 trophies from %3", match->attacker, gold, trophies,
              match->defender);
    return {sector, promoted, trophies};
}

void Invasions::doubleGold(User attacker, UserId target, int stars)
{
    std::optional<Victory> victory = storage.matches.findVictory(attacker.idx_user());
    require(victory && victory->doublingDue && victory->outcome.defender == target &&
                victory->outcome.stars == stars,
            "no such bonus is due");
    victory->doublingDue = false;
    storage.matches.save(*victory);
    wallet::earnGold(attacker, victory->goldWon);
}

int Invasions::spinAgain(User attacker)
{
    std::optional<Victory> victory = storage.matches.findVictory(attacker.idx_user());
    require(victory && victory->spinDue, "no spin is due");
    victory->spinDue = false;
    storage.matches.save(*victory);
    return spinRoulette(attacker);
}

void Invasions::report(User attacker, ReplayPayloadBaseRef<true> payload)
{
    // The replay is the costly part, and only read once it is known to be due.
    const auto [outcome, mazeDigest] = takeOutcome(attacker, payload);
    const AttackReport checked = AttackReport::read(payload, knownOr(mazeDigest, outcome.defender));
    // A guest who has given up its account has no log.
    if (!isBuiltInUser(outcome.defender) && storage.accounts.exists(outcome.defender))
        DefenceLog(storage).add(Standing::of(attacker), outcome, checked);
}

std::optional<Match> Invasions::findMatch(User attacker, UserId target) const
{
    const std::optional<Match> match = storage.matches.find(attacker.idx_user());
    return match && match->defender == target ? match : std::nullopt;
}

Record Invasions::offer(User attacker, UserId target, AttackId avenges)
{
    const Opponent opponent = Opponent::load(target, storage.accounts);
    reserve({.attacker = attacker.idx_user(),
             .defender = target,
             .goldAtStake = opponent.goldAtStake(),
             .defenderTrophies = opponent.standing.trophies,
             .avenges = avenges,
             .mazeDigest = Identity::digestOf(opponent.maze)});
    attacker.idx_match(target);
    return opponent.toRecord();
}

/// Searching again, renewing, or giving the match up and finding the target again, go on with the
/// reservation's start. Built-in opponents are never held.
void Invasions::reserve(Match match)
{
    const long long now = libp::now();
    if (!isBuiltInUser(match.defender))
        match.reservedSince = storage.matches.continueReservations(match.defender, now, LongestReservation);
    else if (match.reservedSince == 0)
        match.reservedSince = now;
    match.reservedUntil = std::min(now + ReservationTime, match.reservedSince + LongestReservation);
    storage.matches.save(match);
}

/// A match from before the maze was noted goes by the maze as it stands.
std::string Invasions::knownOr(const std::string& mazeDigest, UserId defender) const
{
    if (!mazeDigest.empty())
        return mazeDigest;
    return Identity::digestOf(Opponent::load(defender, storage.accounts).maze);
}

Outcome Invasions::close(User attacker, const Match& match)
{
    // With unlimited fuel no start has been reported.
    if (match.isRevenge())
        storage.attacks.markAvenged(match.avenges);
    storage.matches.remove(match.attacker);
    attacker.idx_match(NoUser);
    return {.defender = match.defender, .revenge = match.isRevenge()};
}

/// A guest who has given up its account loses nothing, as a built-in opponent does.
void Invasions::chargeDefender(Outcome& outcome, int gold, int trophies)
{
    std::optional<Account> defender;
    if (!isBuiltInUser(outcome.defender))
        defender = storage.accounts.find(outcome.defender);
    if (!defender)
        return;
    outcome.goldLost = wallet::loseGold(defender->user(), gold);
    outcome.trophiesLost = leagues::loseTrophies(defender->user(), trophies);
    storage.accounts.save(*defender);
}

/// False for a guest who has given up its account since it was offered.
bool Invasions::isThere(UserId opponent) const
{
    return isBuiltInUser(opponent) || storage.accounts.exists(opponent);
}

std::pair<Outcome, std::string> Invasions::takeOutcome(User attacker, ReplayPayloadBaseRef<true> payload)
{
    const std::optional<Match> match = findMatch(attacker, payload.idx_target());
    std::optional<Victory> victory = storage.matches.findVictory(attacker.idx_user());
    const bool replayDue = victory && victory->replayDue && victory->outcome.defender == payload.idx_target();

    // The same target can be in both: met again before the replay of its defeat has come.
    if (replayDue && (payload.star() > 0 || !match)) {
        victory->replayDue = false;
        storage.matches.save(*victory);
        return {victory->outcome, victory->mazeDigest};
    }
    require(match.has_value(), "there is no attack on that target to report");
    return {close(attacker, *match), match->mazeDigest};
}

} // namespace server
