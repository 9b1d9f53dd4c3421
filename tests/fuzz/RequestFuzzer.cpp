// Plays a list of requests, in text form, against a fresh server with two players. Whatever they hold, the
// server must not fail, a refusal must change nothing and no balance may leave its range.
//
// So that the fuzzer gets past the door, a request without "msgkey" or "token" is given valid ones, and:
//     - the 64-bit integer 1 stands for the other player's index,
//     - a string that starts with "<" for a buffer of that map text,
//     - a list under "replay" for a buffer of its text form,
//     - an integer in place of a request for that many minutes passing,
//     - any other value in its place for the two players changing roles.

#include "foundation/geometry/random.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "server/economy/Wallet.h"
#include "server/requests/RequestHandler.h"
#include "server/storage/RecordText.h"
#include "support/ManualClock.h"
#include "support/ProtocolClient.h"
#include "support/TestAccounts.h"

#include <algorithm>
#include <cstdint>

namespace {

using libp::Dynamic;
using libp::DynamicList;
using server::Record;

constexpr int MaxSteps = 32;
constexpr long long OtherPlayer = 1;

void expect(bool condition)
{
    if (!condition)
        std::abort();
}

Dynamic expand(const Dynamic& value, server::UserId other);

Record expandFields(const Record& fields, server::UserId other)
{
    Record expanded;
    for (const auto& [key, field] : fields) {
        Dynamic value = expand(field, other);
        if (key == "replay" && value.cast_check<DynamicList>()) {
            libp::shared_buf text;
            DynamicNetTextSerializer::instance()->serialize(value, text);
            value = std::move(text);
        }
        expanded.insert_override(key, std::move(value));
    }
    return expanded;
}

Dynamic expand(const Dynamic& value, server::UserId other)
{
    if (value.cast_check<long long>() && value.cast<long long>() == OtherPlayer)
        return other;
    if (value.cast_check<std::string>() && value.cast<std::string>().starts_with('<'))
        return server::toBuffer(value.cast<std::string>());
    if (value.cast_check<Record>())
        return expandFields(value.cast<Record>(), other);
    if (!value.cast_check<DynamicList>())
        return value;

    DynamicList expanded;
    for (const Dynamic& element : value.cast<DynamicList>())
        expanded.push_back(expand(element, other));
    return expanded;
}

class World {
public:
    World()
    {
        libp::seed_random(1);
        for (ProtocolClient* player : {&acting, &other}) {
            const server::UserId id = accounts.addPlayer(player->token().native_id());
            accounts.edit(id, [](server::User user) { user.gold(100'000); });
            player->signIn();
            playerIds.push_back(id);
        }
    }

    void play(const Dynamic& step)
    {
        if (step.cast_check<Record>())
            send(expandFields(step.cast<Record>(), other.id()));
        else if (step.cast_check<int>())
            clock.advance(std::clamp(step.cast<int>(), 0, 1'000'000) * libp::MillisPerMinute);
        else
            std::swap(acting, other);
    }

private:
    /// All come from one peer, so only the latest to send is connected.
    ProtocolClient::Transport transport()
    {
        return [this](const Record& request) {
            return handler.answer(std::array{server::RequestHandler::Incoming{0, request}}).at(0);
        };
    }

    std::string state() const
    {
        std::string text;
        for (const server::UserId id : playerIds) {
            const server::Account account = accounts.account(id);
            text += server::toText(account.user().get_rawdata()) + accounts.maze(id) +
                    std::to_string(account.login.transactionCounter);
        }
        return text;
    }

    void send(Record request)
    {
        const Record valid = acting.request(RemoteBindSignal::Heartbeat);
        for (const char* key : {"msgkey", "token"}) {
            if (!request.contains(key))
                request.insert_override(key, valid.get(key));
        }

        const std::string before = state();
        const ServerReply reply = acting.send(request);
        expect(reply.code() != RemoteBindResultCode::ServerInternalIssue);
        expect(reply.code() == RemoteBindResultCode::Okay || state() == before);
        // Throws if the reply cannot be sent.
        server::toText(reply.record);
        for (const server::UserId id : playerIds)
            checkBalances(accounts.account(id).user());
    }

    static void checkBalances(server::ConstUser user)
    {
        for (const int balance : {user.gold(), user.ruby(), user.trophy(), user.fuel()})
            expect(balance >= 0 && balance <= server::wallet::MaxBalance);
        expect(user.fuel() <= user.fuel_max() && user.idx_league() <= AppConst::HighestLeague);
    }

    ManualClock clock;
    TestAccounts accounts{server::Database::InMemory};
    server::RequestHandler handler{accounts.storage, server::PromotionCodes::parse("A1 2")};
    /// A handshake can turn either client into someone else.
    std::vector<server::UserId> playerIds;
    ProtocolClient acting{transport(), "ada"};
    ProtocolClient other{transport(), "bob"};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DynamicList steps;
    try {
        steps = DynamicNetTextSerializer::instance()
                    ->deserialize(std::string(data, data + size).c_str())
                    .cast<DynamicList>();
    } catch (const std::exception&) {
        return 0;
    }

    World world;
    for (int step = 0; step < std::min(steps.size(), MaxSteps); ++step)
        world.play(steps.get(step));
    return 0;
}
