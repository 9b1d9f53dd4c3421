#pragma once

#include "net/NetContract.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

/// Stands between the game and a server on loopback, on the real message layer, and passes every message on
/// as it came, apart from the one successful reply that it is told to damage.
///
///     relay.damageNext(isHandshake, [](Record& reply) { local(reply).insert_override("gold", "many"); });
///     game.start();
class ReplyRelay {
public:
    using Record = libp::DynamicMap<std::string>;
    using Pick = std::function<bool(RemoteBindPayloadBaseRef<true> request)>;
    /// Changes the reply in place. It may also replace it as a whole.
    using Damage = std::function<void(libp::Dynamic& reply)>;

    explicit ReplyRelay(const libp::IPEndPoint& server);
    ReplyRelay(const ReplyRelay&) = delete;
    ReplyRelay& operator=(const ReplyRelay&) = delete;
    ~ReplyRelay();

    /// Where the game is to send its requests.
    const libp::IPEndPoint& endpoint() const { return toGame->local_endpoint(); }

    /// The next successful reply to a request that `pick` chooses goes through `damage` on its way back. A
    /// refusal, such as of a stale transaction counter, passes, and the reply to the request sent again is
    /// damaged.
    void damageNext(Pick pick, Damage damage);
    /// The same for every successful reply to a request that `pick` chooses, until the next `damageNext` or
    /// `damageEvery`: a server that always answers so.
    void damageEvery(Pick pick, Damage damage);
    /// Whether that reply, or the first of them, has gone back.
    bool hasDamaged() const;

    /// While the line is down, what the game sends goes no further: it is lost as it would be on its way to
    /// a server that is down, and not carried over to the server that starts next by the relay's own message
    /// layer, which would resend it long after the game gave it up.
    void cutLine(bool down);
    /// Waits, in real time, until the relay has heard `count` requests since its construction: those that
    /// the game has sent are no longer on their way to it.
    void awaitRequests(std::size_t count);
    std::size_t requestsSoFar() const;

    /// From now on each reply waits on the test's clock until `delay` of its request has passed since the
    /// request came, and `Lost` ones never go back: a slow or lossy line, on the stepped clock. They go back
    /// only in `passDue`, which a `GameDriver` calls through its `passReplies`.
    using Delay = std::function<long long(RemoteBindPayloadBaseRef<true> request)>;
    static constexpr long long Lost = -1;
    void holdReplies(Delay delay);
    /// Waits, in real time, until the `sent` requests of the game have come and the server has answered
    /// each, then passes on the replies that are due. Returns how many it passed on; throws if the server
    /// keeps a reply for too long.
    std::size_t passDue(std::size_t sent);

private:
    void fromGame(const libp::IPEndPoint& game, libp::Dynamic request);
    void fromServer(libp::Dynamic reply);

    const libp::IPEndPoint server;

    mutable std::mutex mutex; // guards what follows, and the sending from either side
    bool closing = false;
    Pick pick;
    Damage damage;
    bool damaged = false;
    bool everyReply = false;
    bool lineDown = false;
    /// The requests on their way, by key: who sent each, and whether `pick` chose it.
    std::map<long long, std::pair<libp::IPEndPoint, bool>> onTheirWay;

    struct Held {
        long long due;
        libp::IPEndPoint game;
        libp::Dynamic reply;
    };
    Delay delay;
    /// When each request on its way came, by key, while replies are held.
    std::map<long long, long long> dueTimes;
    std::vector<Held> held;
    std::size_t requestsHeard = 0;
    std::size_t repliesHeard = 0;
    std::condition_variable changed;

    libp::counted_ptr<NetContract> toServer;
    libp::counted_ptr<NetContract> toGame;
};

/// Picks the requests of a signal, and of a category if one is named.
ReplyRelay::Pick requestsOf(RemoteBindSignal signal, std::optional<int> category = std::nullopt);

template <typename Category>
requires std::is_enum_v<Category> ReplyRelay::Pick requestsOf(RemoteBindSignal signal, Category category)
{
    return requestsOf(signal, std::optional<int>(static_cast<int>(category)));
}
