// The real game on a line that loses three datagrams in ten each way. The line is a relay that holds each
// reply on the stepped clock for as long as the message layer needs at that loss: each pass of a request or
// of a reply is lost with that chance, and passes are a second apart. A game's first request comes after its
// greeting and the echo of the cookie it is sent, each of whose passes is lost with that chance too.

#include "services/remote/RemoteBind.h"
#include "support/GameFixture.h"
#include "support/ReplyRelay.h"

#include <random>

namespace {

using Signal = RemoteBindSignal;

constexpr double Loss = 0.3;
constexpr long long PassMs = 1000;
constexpr int Passes = 8;
constexpr long long WatchedMs = 30'000;

const std::string Unreachable = "Can't reach the server";

/// The passes lost before one gets through, or all of them.
int passesLost(std::mt19937& random, int passes)
{
    std::bernoulli_distribution lost(Loss);
    int count = 0;
    while (count < passes && lost(random))
        ++count;
    return count;
}

class SlowLine : public GameFixture {
protected:
    SlowLine()
    {
        serverRoute = relay.endpoint();
        passReplies = [this](std::size_t sent) { return relay.passDue(sent); };
    }

    /// Steps the frames for that long, and tells when the game first said it cannot reach the server. The
    /// message stays until the player taps it.
    std::optional<long long> watch(long long ms)
    {
        const long long start = libp::monotonic_now();
        while (libp::monotonic_now() < start + ms) {
            step(10);
            if (showsText(Unreachable))
                return libp::monotonic_now() - start;
        }
        return std::nullopt;
    }

    ReplyRelay relay{server.endpoint()};
};

} // namespace

// Each call is answered within the game's time-out of its sending, or brought by the scene's next try, which
// has its whole time anew: the player may wait on the loading screen a little longer, and sees no failure.
TEST_F(SlowLine, AtThreeInTenLostEachWayTheGameSignsInAndKeepsItsConnection)
{
    constexpr unsigned Seeds[]{41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                               51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    for (const unsigned seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        relay.holdReplies([&](RemoteBindPayloadBaseRef<true> request) {
            const bool first = request.signal() == Signal::Handshake;
            const int greetingLost = first ? passesLost(random, Passes - 1) : 0;
            const int requestLost = passesLost(random, Passes - 1);
            const int replyLost = passesLost(random, Passes - 1);
            return (greetingLost + requestLost + replyLost) * PassMs;
        });
        launch(player);
        EXPECT_EQ(watch(WatchedMs), std::nullopt);
        EXPECT_TRUE(session().localuser_loaded());
    }
}
