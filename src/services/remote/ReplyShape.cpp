#include "services/remote/ReplyShape.h"

#include "game/rules/AppConst.h"
#include "records/DefenceUserDataBaseRef.h"
#include "records/InvadeUserDataBaseRef.h"
#include "records/LocalUserDataBaseRef.h"
#include "records/remote/InvasionRewardBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;

struct Table {
    std::string_view name;
    long long low;
    long long high;
};

/// The tables whose indexes run without gaps; monster kinds have gaps.
constexpr std::array Tables{
    Table{"league", AppConst::LowestLeague, AppConst::HighestLeague},
    Table{"planet", AppConst::FirstPlanet, AppConst::PlanetCount - 1},
    Table{"mine kind", 0, MineKind::Count - 1},
    Table{"mine level", 0, AppConst::MaxMineLevel},
    Table{"outfit", 0, Outfit::Count - 1},
    Table{"outfit level", Outfit::NotOwned, AppConst::MaxOutfitLevel},
    Table{"starting item", 0, StartingItem::Last},
    Table{"monster level", 0, AppConst::MaxMonsterLevel},
    Table{"stars", 0, AppConst::MaxStars},
    // A guest's credential; 0 stands for none.
    Table{"user index", 1, std::numeric_limits<long long>::max()},
};

/// Times are milliseconds of the server's clock since 1970, and none lies past the last of the year 9999.
/// Within these ranges the game's arithmetic on them cannot overflow.
constexpr long long LatestTime = 253'402'300'799'999;

constexpr std::array Ranges{
    Table{"balance", 0, AppConst::MaxBalance},
    Table{"trophies", 0, AppConst::MaxTrophies},
    Table{"fuel", 0, AppConst::LargestTank},
    Table{"time", 0, LatestTime},
    // What the play counts (deaths, gems eaten), far below where its own additions could overflow.
    Table{"count", 0, AppConst::MaxBalance},
};

class GameTables final : public libp::shape_tables {
public:
    bool holds(std::string_view range, long long number) const override
    {
        const auto* found = std::ranges::find(Ranges, range, &Table::name);
        return found != Ranges.end() && number >= found->low && number <= found->high;
    }

    bool indexes(std::string_view table, long long number) const override
    {
        if (table == "monster kind")
            return std::ranges::find(AppConst::ListMonsterOrder(), number) !=
                   AppConst::ListMonsterOrder().end();
        const Table* found = find(table);
        return found && number >= found->low && number <= found->high;
    }

    int length(std::string_view table) const override
    {
        const Table* found = find(table);
        return found ? static_cast<int>(found->high + 1) : 0;
    }

private:
    static const Table* find(std::string_view table)
    {
        const auto* found = std::ranges::find(Tables, table, &Table::name);
        return found == Tables.end() ? nullptr : found;
    }
};

template <typename Kind>
void answerOf(const Record& reply, libp::shape_check& check)
{
    check.field<Kind>(reply, "ret");
}

/// No longer than the dialog can number; a server keeps far fewer.
void defenceLog(const Record& reply, libp::shape_check& check)
{
    check.field<libp::DynamicList>(reply, "ret", {.max_length = DefenceUserDataBaseRef<true>::MostRows});
}

void leagueTable(const Record& reply, libp::shape_check& check)
{
    check.field<libp::DynamicList>(reply, "ret", {.max_length = BasicUserDataBaseRef<true>::MostLeagueRows});
}

void newUserIndex(const Record& reply, libp::shape_check& check)
{
    check.field<long long>(reply, "ret", {.values = "user index"});
}

/// The slot of the new monster, in the roster that the same reply brings.
void newMonsterSlot(const Record& reply, libp::shape_check& check)
{
    check.field<int>(reply, "ret");
    if (!check.fits() || !reply.contains("local") || !reply.get("local").cast_check<Record>())
        return;
    const Record& local = reply.get<Record>("local");
    const int slot = reply.get<int>("ret");
    const int roster =
        local.contains("monster_info") ? local.get<libp::DynamicList>("monster_info").size() : 0;
    if (slot < 0 || slot >= roster)
        check.inside("ret", [&] { check.fail(std::to_string(slot) + " is no slot of the roster"); });
}

struct Answer {
    Signal signal;
    /// None stands for every category.
    std::optional<int> category;
    ReplyShape::AnswerCheck check;
};

template <typename Category>
constexpr Answer answerTo(Signal signal, Category category, ReplyShape::AnswerCheck check)
{
    return {signal, static_cast<int>(category), check};
}

// Rows of the league and the defence log, and replays, are read one by one and left out if they do not fit;
// only the length of their lists is held here.
constexpr std::array Answers{
    Answer{Signal::MakeId, std::nullopt, newUserIndex},
    Answer{Signal::Invade, std::nullopt, answerOf<InvadeUserDataBaseRef<true>>},
    answerTo(Signal::Download, RemoteBindDownloadCategory::LeagueList, leagueTable),
    answerTo(Signal::Download, RemoteBindDownloadCategory::DefenceLog, defenceLog),
    answerTo(Signal::Download, RemoteBindDownloadCategory::DefenceReplay, answerOf<libp::shared_buf>),
    answerTo(Signal::Buy, RemoteBindBuyCategory::MonsterNew, newMonsterSlot),
    answerTo(Signal::Buy, RemoteBindBuyCategory::MonsterUpgrade, answerOf<bool>),
    answerTo(Signal::Buy, RemoteBindBuyCategory::MineUpgrade, answerOf<bool>),
    answerTo(Signal::Take, RemoteBindTakeCategory::InvadeClear, answerOf<InvasionRewardBaseRef<true>>),
    answerTo(Signal::Take, RemoteBindTakeCategory::PromotionCode, answerOf<int>),
    answerTo(Signal::Take, RemoteBindTakeCategory::AdReward, answerOf<int>),
    answerTo(Signal::Take, RemoteBindTakeCategory::InvadeRouletteBonus, answerOf<int>),
};

ReplyShape::AnswerCheck answerCheckOf(RemoteBindPayloadBaseRef<true> request)
{
    const auto* found = std::ranges::find_if(Answers, [&](const Answer& answer) {
        return answer.signal == request.signal() &&
               (!answer.category || answer.category == request.category());
    });
    return found == Answers.end() ? nullptr : found->check;
}

/// Empty, or the token as the server holds it.
void checkToken(const Record& reply, libp::shape_check& check)
{
    check.field<libp::DynamicList>(reply, "token");
    if (check.fits() && !reply.get<libp::DynamicList>("token").empty())
        check.field<RemoteBindTokenBaseRef<true>>(reply, "token");
}

/// Whole after a handshake; else what changed, or an empty value.
void checkLocal(const Record& reply, Signal signal, libp::shape_check& check)
{
    if (signal == Signal::Handshake)
        check.field<LocalUserDataBaseRef<true>>(reply, "local");
    else if (reply.contains("local") && reply.get("local").empty())
        return;
    else
        check.changed_field<LocalUserDataBaseRef<true>>(reply, "local");
}

} // namespace

const libp::shape_tables& ReplyShape::gameTables()
{
    static const GameTables tables;
    return tables;
}

ReplyShape::ReplyShape(RemoteBindPayloadBaseRef<true> request)
    : requested(request.signal()), answer(answerCheckOf(request))
{
}

std::string ReplyShape::faultOf(const Record& reply) const
try {
    libp::shape_check check(&gameTables());
    check.field<RemoteBindResultCode>(reply, "code");
    check.field<std::string>(reply, "errorinfo");
    if (!check.fits())
        return check.fault();
    switch (RemoteBindResultBaseRef<true>(reply).code()) {
    case RemoteBindResultCode::Okay: checkSuccess(reply, check); break;
    case RemoteBindResultCode::TransactionCounterError: check.field<int>(reply, "ret"); break;
    default: break;
    }
    return check.fault();
} catch (const std::exception& failure) {
    // A rule that reads what it did not check first; the reply is no more to be trusted for that.
    return std::string("cannot be checked: ") + failure.what();
}

std::string ReplyShape::faultOfChanged(const Record& user, const Record& changes)
try {
    Record changed = user;
    for (const auto& [key, value] : changes)
        changed.insert_override(key, value);
    libp::shape_check check(&gameTables());
    check.inside("local", [&] { LocalUserDataBaseRef<true>::check_shape(changed, check); });
    return check.fault();
} catch (const std::exception& failure) {
    return std::string("cannot be checked: ") + failure.what();
}

void ReplyShape::checkSuccess(const Record& reply, libp::shape_check& check) const
{
    if (answer)
        answer(reply, check);
    if (requested != Signal::Handshake && !isTransaction(requested))
        return;
    checkLocal(reply, requested, check);
    check.field<long long>(reply, "time", {.within = "time"});
    checkToken(reply, check);
}
