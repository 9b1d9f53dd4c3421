#include "server/requests/RequestHandler.h"

#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "server/Refusal.h"
#include "server/leagues/Leagues.h"
#include "server/storage/RecordText.h"
#include "server/storage/StorageError.h"

namespace server {
namespace {

using Reply = RemoteBindResultBaseRef<false>;

Record success(libp::Dynamic answer = {})
{
    Record reply;
    Reply{reply}.code(ResultCode::Okay);
    Reply{reply}.ret(std::move(answer));
    return reply;
}

Record failure(ResultCode code, const std::string& reason)
{
    Record reply;
    Reply{reply}.code(code);
    Reply{reply}.errorinfo(reason);
    return reply;
}

Record refusalReply(ResultCode code, const std::string& reason)
{
    // The other codes are everyday play, such as a price that is too high.
    if (code == ResultCode::ConditionNotMatched || code == ResultCode::LoginBlocked ||
        code == ResultCode::VersionIsNotCompatible)
        libp::log("refused a request: %0", reason);
    return failure(code, reason);
}

Record storageFailure()
{
    return failure(ResultCode::ServerInternalIssue, "the database failed");
}

Record staleCounter(int expected)
{
    Record reply = failure(ResultCode::TransactionCounterError, "the transaction counter is stale");
    Reply{reply}.ret(int{expected});
    return reply;
}

/// Adds what is never stored with a reply: the time, which must be fresh, and the token.
Record stamped(Record reply, const Account& account, Logins::Token sent)
{
    Reply{reply}.time(libp::now());
    Reply{reply}.token({sent.platform(), sent.native_id(), account.id(), account.login.counter,
                        account.login.transactionCounter});
    return reply;
}

/// Ends a request that gets no reply at all, as if the network had lost it.
struct Dropped {};

void echoKey(const libp::Dynamic& request, Record& reply)
{
    constexpr const char* Key = "msgkey";
    if (request.cast_check<Record>() && request.cast<Record>().contains(Key))
        reply.insert_override(Key, request.cast<Record>().get(Key));
}

} // namespace

std::vector<Record> RequestHandler::answer(std::span<const Incoming> requests)
{
    std::vector<Record> replies;
    try {
        storage.database.transaction([&] {
            for (const Incoming& incoming : requests)
                replies.push_back(answerOrRefuse(incoming));
        });
    } catch (const StorageError& error) {
        libp::log("could not commit %0 requests: %1", requests.size(), error.what());
        replies.assign(requests.size(), storageFailure());
    }

    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!replies[i].empty())
            echoKey(requests[i].message, replies[i]);
    }
    return replies;
}

Record RequestHandler::answerOrRefuse(const Incoming& incoming)
{
    try {
        Record reply;
        storage.database.step([&] { reply = dispatch(Request(incoming.message.cast<Record>()), incoming); });
        return reply;
    } catch (const Dropped&) {
        return {};
    } catch (const Refusal& refusal) {
        return refusalReply(refusal.code, refusal.what());
    } catch (const StorageError& error) {
        libp::log("the database failed: %0", error.what());
        return storageFailure();
    } catch (const std::exception&) {
        // From a view that misses a key or finds another kind, a table's bounds, or a parser.
        return refusalReply(ResultCode::ConditionNotMatched, "the request is malformed or out of range");
    }
}

/// A refused sign-in counts against the connection that made it, and so does a new account that the address
/// may not make: otherwise a guesser of guests' ids would be answered whenever it guessed right. A connection
/// whose failures are spent gets no sign-in answered, right or wrong, until it has some again; others at its
/// address, who may share it with a bad neighbour or have it forged, are not touched, and a token that checks
/// out is answered whatever others have sent.
template <typename Check>
auto RequestHandler::signIn(const Incoming& incoming, Request request, Check check)
{
    if (!incoming.address)
        return check();
    if (failedSignIns.isSpent(incoming.peer))
        throw Dropped();
    try {
        return check();
    } catch (const Refusal& refusal) {
        countFailure(incoming, request, refusal);
        throw;
    } catch (const Dropped&) {
        failedSignIns.spend(incoming.peer);
        throw;
    }
}

/// A wrong token counts against the account that it names, too, which once that is spent is not told of
/// further wrong tokens from anywhere: a guesser who has many connections learns no more from them.
void RequestHandler::countFailure(const Incoming& incoming, Request request, const Refusal& refusal)
{
    failedSignIns.spend(incoming.peer);
    if (refusal.code != ResultCode::LoginBlocked)
        return;
    const UserId named = request.token().idx_user();
    if (storage.accounts.exists(named) && !wrongTokens.spend(named))
        throw Dropped();
}

Record RequestHandler::dispatch(Request request, const Incoming& incoming)
{
    require(request.msgkey() >= 0, "the message key is out of range");
    switch (request.signal()) {
    case RemoteBindSignal::Handshake: return handshake(request, incoming);
    case RemoteBindSignal::MakeId: return success(logins.freeUserId());
    case RemoteBindSignal::ServerChk: return success();
    case RemoteBindSignal::DeleteID:
        signIn(incoming, request,
               [&] { logins.deleteGuest(request.token(), request.extra().cast<long long>()); });
        return success();
    default: return transact(request, incoming);
    }
}

Record RequestHandler::handshake(Request request, const Incoming& incoming)
{
    require(request.extra().cast<int>() == ProtocolVersion, ResultCode::VersionIsNotCompatible,
            "the client's version is not supported");
    require(request.token().is_handshake(), "the token names no platform");

    Account account = signIn(incoming, request, [&] {
        return logins.open(request.token().native_id(), [&] {
            if (incoming.address && !newAccounts.spend(*incoming.address))
                throw Dropped();
        });
    });
    presence.arrive(account.id(), incoming.peer);
    if (std::optional<Record> repeated = storage.replies.find(account.id(), request))
        return stamped(std::move(*repeated), account, request.token());

    Logins::begin(account);
    leagues::turnSeason(account.user());
    Record whole = account.user().get_rawdata();
    User{whole}.map(toBuffer(storage.accounts.maze(account.id())));

    Record reply = success();
    Reply{reply}.local(std::move(whole));
    return conclude(account, request, std::move(reply));
}

Record RequestHandler::transact(Request request, const Incoming& incoming)
{
    Account account = signIn(incoming, request, [&] { return logins.authenticate(request.token()); });
    presence.arrive(account.id(), incoming.peer);
    if (std::optional<Record> repeated = storage.replies.find(account.id(), request))
        return stamped(std::move(*repeated), account, request.token());

    int& counter = account.login.transactionCounter;
    if (request.token().ctr_tr() != counter)
        return staleCounter(counter);
    counter = nextCount(counter);

    leagues::turnSeason(account.user());
    Record reply = success(transactions.carryOut(account, request));
    Reply{reply}.local(unsentFields(account));
    return conclude(account, request, std::move(reply));
}

Record RequestHandler::unsentFields(const Account& account) const
{
    Record fields;
    for (const std::string& key : account.unsentKeys()) {
        if (key == Account::MazeKey)
            User{fields}.map(toBuffer(storage.accounts.maze(account.id())));
        else
            fields.insert_override(key, account.user().get_rawdata().get(key));
    }
    return fields;
}

Record RequestHandler::conclude(Account& account, Request request, Record reply)
{
    account.markAllSent();
    storage.accounts.save(account);
    storage.replies.remember(account.id(), request, reply);
    return stamped(std::move(reply), account, request.token());
}

} // namespace server
