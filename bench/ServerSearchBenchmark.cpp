// Times whole requests for a new opponent among 100,000 accounts and, as the reference, among 1,000.

#include "foundation/geometry/random.h"
#include "server/economy/Wallet.h"
#include "server/leagues/Leagues.h"
#include "server/requests/RequestHandler.h"
#include "support/ProtocolClient.h"
#include "support/TempFolder.h"
#include "support/TestAccounts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
using server::RequestHandler;

/// Their searches share a commit, as those of a busy server do.
constexpr int AttackerCount = 50;
constexpr int Rounds = 200;
constexpr int MostTrophies = 4500;

class World {
public:
    explicit World(int accountCount)
    {
        accounts.storage.database.transaction([&] { populate(accountCount); });
        for (int number = 0; number < AttackerCount; ++number) {
            const auto transport = [this, number](const server::Record& request) {
                return handler.answer(std::array{RequestHandler::Incoming{number, request}}).at(0);
            };
            attackers.emplace_back(transport, nativeId(number)).signIn();
        }
    }

    /// Every attacker skips to a new opponent.
    void timeRound()
    {
        std::vector<RequestHandler::Incoming> requests;
        requests.reserve(AttackerCount);
        for (int number = 0; number < AttackerCount; ++number)
            requests.push_back({number, attackers[number].request(RemoteBindSignal::Invade,
                                                                  libp::DynamicList{0LL, -1LL, true})});

        const auto start = Clock::now();
        const std::vector<server::Record> replies = handler.answer(requests);
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                               AttackerCount);

        for (int number = 0; number < AttackerCount; ++number) {
            const ServerReply reply{replies[number]};
            if (reply.code() != RemoteBindResultCode::Okay)
                throw std::runtime_error("a search was refused");
            attackers[number].merge(reply);
        }
    }

    double medianMicroseconds()
    {
        std::ranges::sort(microseconds);
        return microseconds[microseconds.size() / 2];
    }

private:
    static std::string nativeId(int number) { return "player" + std::to_string(number); }

    void populate(int count)
    {
        const std::string maze = simpleMaze();
        server::AccountStore& store = accounts.storage.accounts;
        for (int number = 0; number < count; ++number) {
            server::Account account = server::Logins(store).open(nativeId(number));
            server::leagues::winTrophies(account.user(), libp::rand(MostTrophies));
            server::wallet::earnGold(account.user(), 1'000'000);
            store.saveMaze(account, maze);
            store.save(account);
        }
    }

    TempFolder folder;
    TestAccounts accounts{folder.path("server.db")};
    RequestHandler handler{accounts.storage, {}};
    std::vector<ProtocolClient> attackers;
    std::vector<double> microseconds;
};

} // namespace

int main()
try {
    World few(1000);
    World many(100'000);
    // In turns, so that both meet the same machine.
    for (int round = 0; round < Rounds; ++round) {
        few.timeRound();
        many.timeRound();
    }
    std::printf("search among   1,000 accounts %6.0f us\n", few.medianMicroseconds());
    std::printf("search among 100,000 accounts %6.0f us   %.2f times as long (goal: under 2)\n",
                many.medianMicroseconds(), many.medianMicroseconds() / few.medianMicroseconds());
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
