#pragma once

#include "server/accounts/Logins.h"
#include "server/accounts/Presence.h"
#include "server/requests/Allowance.h"
#include "server/requests/Transactions.h"

#include <span>

namespace server {

class Refusal;

/// The server without its network: takes requests, which may hold anything, and gives their replies.
/// For one thread at a time.
class RequestHandler {
public:
    struct Incoming {
        PeerId peer = 0;
        libp::Dynamic message;
        /// The IPv4 address whose new accounts are limited; none for a sender that is trusted, such as one on
        /// this machine, whose sign-ins are not limited either.
        std::optional<std::uint32_t> address;
    };

    /// A household or a room of players behind one router never needs more new accounts. A guesser of
    /// credentials gets a few hundred tries a day on a connection, and as many on an account.
    static constexpr int NewAccountsAtOnce = 40;
    static constexpr long long NewAccountEveryMs = 60'000;
    static constexpr int FailedSignInsAtOnce = 40;
    static constexpr long long FailedSignInEveryMs = 60'000;

    RequestHandler(Storage& storage, PromotionCodes codes)
        : storage(storage), logins(storage.accounts), transactions(storage, presence, std::move(codes))
    {
    }

    /// One reply for each request. They share a commit, which is on the disk when this returns. A reply is
    /// empty if its request is to be dropped unanswered, which happens only where a limit is spent: a new
    /// account that the address may not make yet, the sign-ins of a connection whose failures are spent, and
    /// a wrong token for an account whose failures are.
    std::vector<Record> answer(std::span<const Incoming> requests);

    void disconnect(PeerId peer) { presence.leave(peer); }

private:
    using Request = RemoteBindPayloadBaseRef<true>;

    Record answerOrRefuse(const Incoming& incoming);
    Record dispatch(Request request, const Incoming& incoming);
    Record handshake(Request request, const Incoming& incoming);
    Record transact(Request request, const Incoming& incoming);
    template <typename Check>
    auto signIn(const Incoming& incoming, Request request, Check check);
    void countFailure(const Incoming& incoming, Request request, const Refusal& refusal);
    Record unsentFields(const Account& account) const;
    Record conclude(Account& account, Request request, Record reply);

    Storage& storage;
    Presence presence;
    Logins logins;
    Transactions transactions;
    Allowance newAccounts{NewAccountsAtOnce, NewAccountEveryMs};
    /// By connection.
    Allowance failedSignIns{FailedSignInsAtOnce, FailedSignInEveryMs};
    /// By the account that a wrong token names.
    Allowance wrongTokens{FailedSignInsAtOnce, FailedSignInEveryMs};
};

} // namespace server
