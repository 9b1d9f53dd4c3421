#include "services/remote/ReplyShape.h"

#include "records/remote/RemoteBindResultBaseRef.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;

struct Answer {
    Signal signal;
    /// None stands for every category.
    std::optional<int> category;
    const std::type_info* kind;
};

template <typename Kind, typename Category>
constexpr Answer answerOf(Signal signal, Category category)
{
    return {signal, static_cast<int>(category), &typeid(Kind)};
}

constexpr std::array Answers{
    Answer{Signal::MakeId, std::nullopt, &typeid(long long)},
    Answer{Signal::Invade, std::nullopt, &typeid(Record)},
    answerOf<libp::DynamicList>(Signal::Download, RemoteBindDownloadCategory::LeagueList),
    answerOf<libp::DynamicList>(Signal::Download, RemoteBindDownloadCategory::DefenceLog),
    answerOf<libp::shared_buf>(Signal::Download, RemoteBindDownloadCategory::DefenceReplay),
    answerOf<int>(Signal::Buy, RemoteBindBuyCategory::MonsterNew),
    answerOf<bool>(Signal::Buy, RemoteBindBuyCategory::MonsterUpgrade),
    answerOf<bool>(Signal::Buy, RemoteBindBuyCategory::MineUpgrade),
    answerOf<libp::DynamicList>(Signal::Take, RemoteBindTakeCategory::InvadeClear),
    answerOf<int>(Signal::Take, RemoteBindTakeCategory::PromotionCode),
    answerOf<int>(Signal::Take, RemoteBindTakeCategory::AdReward),
    answerOf<int>(Signal::Take, RemoteBindTakeCategory::InvadeRouletteBonus),
};

const std::type_info* answerKindOf(RemoteBindPayloadBaseRef<true> request)
{
    const auto* found = std::ranges::find_if(Answers, [&](const Answer& answer) {
        return answer.signal == request.signal() &&
               (!answer.category || answer.category == request.category());
    });
    return found == Answers.end() ? nullptr : found->kind;
}

bool sameKind(const libp::Dynamic& first, const libp::Dynamic& second)
{
    return *first.get_type() == *second.get_type();
}

bool holds(const Record& reply, std::string_view key, const std::type_info& kind)
{
    return reply.contains(key) && *reply.get(key).get_type() == kind;
}

bool holdsToken(const Record& reply)
{
    if (!holds(reply, "token", typeid(libp::DynamicList)))
        return false;
    const auto& token = reply.get<libp::DynamicList>("token");
    return token.empty() || std::ranges::equal(token, RemoteBindTokenBaseRef<true>::create(), sameKind);
}

} // namespace

ReplyShape::ReplyShape(RemoteBindPayloadBaseRef<true> request)
    : signal(request.signal()), answer(answerKindOf(request))
{
}

bool ReplyShape::fits(const Record& reply) const
{
    if (!holds(reply, "code", typeid(int)) || !holds(reply, "errorinfo", typeid(std::string)))
        return false;
    switch (RemoteBindResultBaseRef<true>(reply).code()) {
    case RemoteBindResultCode::Okay: return fitsSuccess(reply);
    case RemoteBindResultCode::TransactionCounterError: return holds(reply, "ret", typeid(int));
    default: return true;
    }
}

bool ReplyShape::fitsSuccess(const Record& reply) const
{
    if (answer && !holds(reply, "ret", *answer))
        return false;
    if (signal != Signal::Handshake && !isTransaction(signal))
        return true;
    const bool localFits = holds(reply, "local", typeid(Record)) ||
                           (isTransaction(signal) && holds(reply, "local", typeid(void)));
    return localFits && holds(reply, "time", typeid(long long)) && holdsToken(reply);
}
