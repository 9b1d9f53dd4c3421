#include "net/NetContract.h"

#include "LossyProxy.h"
#include "foundation/geometry/Point.h"
#include "foundation/time/TimeSpan.h"
#include "net/wire/NetMessageBody.h"
#include "support/ErrorMatchers.h"
#include "support/ManualClock.h"
#include "support/RandomText.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <random>
#include <set>
#include <utility>

namespace {

const libp::IPEndPoint AnyLoopbackPort(libp::IPEndPoint::Loopback, 0);

/// A contract on loopback whose messages the test can wait for. A disconnection reads as "bye".
class Party {
public:
    /// On 127.0.0.1 unless the settings bind it elsewhere.
    explicit Party(NetContractConf conf = {.connective = true})
    {
        if (!conf.explicit_bind())
            conf.bind_addr = AnyLoopbackPort;
        if (!conf.message_callback)
            conf.message_callback = [this](NetContractResponse response) {
                put(response.payload.cast<std::string>());
            };
        conf.disconnected_callback = [this](const NetContractResponse&) { put("bye"); };
        contract = NetContract::create(conf);
    }

    libp::IPEndPoint endpoint() const { return contract->local_endpoint(); }
    template <typename Other>
    void send(const Other& to, std::string text) const
    {
        contract->send(to.endpoint(), std::move(text));
    }

    std::string next(std::chrono::milliseconds patience = std::chrono::seconds(60))
    {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, patience, [this] { return !inbox.empty(); }))
            return "(nothing came)";
        std::string text = std::move(inbox.front());
        inbox.pop_front();
        return text;
    }

private:
    void put(const std::string& text)
    {
        const std::scoped_lock lock(mutex);
        inbox.push_back(text);
        arrived.notify_one();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> inbox;

public:
    /// Last, so that its thread ends before the inbox goes.
    libp::counted_ptr<NetContract> contract;
};

} // namespace

TEST(NetContract, AConnectionLastsFromTheFirstMessageToTheLastReleaseWhateverTheGameClockDoes)
{
    ManualClock clock;
    Party server;
    Party client;
    const libp::IPEndPoint clientAddress = client.endpoint();
    EXPECT_FALSE(server.contract->is_connected(clientAddress));

    client.send(server, "ping");
    EXPECT_EQ(server.next(), "ping");
    clock.advance(30 * libp::MillisPerDay);
    server.send(client, "pong");
    EXPECT_EQ(client.next(), "pong");

    client.contract->retain();
    EXPECT_EQ(client.contract->release(), 1);
    EXPECT_TRUE(server.contract->is_connected(clientAddress));
    client.contract.reset();
    EXPECT_EQ(server.next(), "bye");
    EXPECT_FALSE(server.contract->is_connected(clientAddress));
}

TEST(NetContract, ACallbackKnowsItsPeersAndKeepsNotesOnThem)
{
    const auto answer = [](const NetContractResponse& response) {
        int peers = 0;
        for ([[maybe_unused]] const long long key : response.contract->get_peers())
            ++peers;
        response.extra_peer = response.extra_peer ? response.extra_peer.cast<int>() + 1 : 1;
        response.contract->send(response.sender,
                                libp::make_str("visit %0, %1 here", response.extra_peer.cast<int>(), peers));
    };
    Party server({.connective = true, .message_callback = answer});
    Party first;
    Party second;

    for (const auto& [client, expected] :
         {std::pair(&first, "visit 1, 1 here"), {&second, "visit 1, 2 here"}, {&first, "visit 2, 2 here"}}) {
        client->send(server, "hello");
        EXPECT_EQ(client->next(), expected);
    }
}

TEST(NetContract, AnUnwritableRequestOrAThrowingCallbackCostsOnlyThatMessage)
{
    Party server;
    Party client;
    client.contract->send(server.endpoint(), libp::Point<float>());
    client.contract->send(server.endpoint(), 7);
    client.send(server, "still here");
    EXPECT_EQ(server.next(), "still here");
}

TEST(NetContract, CanBeReleasedFromItsOwnCallback)
{
    std::promise<std::string> secondRelease;
    Party server({.message_callback = [&](const NetContractResponse& response) {
        response.contract->release();
        secondRelease.set_value(errorOf([&] { response.contract->release(); }));
    }});
    Party client;
    const libp::IPEndPoint address = server.endpoint();
    server.contract->retain();
    server.contract.reset();

    client.contract->send(address, "leave");
    EXPECT_EQ(client.next(), "bye");
    EXPECT_EQ(secondRelease.get_future().get(), "NetContract::release() trying to release again.");
}

TEST(NetContract, SaysFarewellAtItsLastReleaseAndOutlivesItByASecondSoThatOneTooManyIsRefused)
{
    Party server;
    const auto callbacks = std::make_shared<int>();
    auto client = NetContract::create({.connective = true,
                                       .addr_type = libp::NetAddressType::IPv4,
                                       .message_callback = [callbacks](const NetContractResponse&) {}});
    client->send(server.endpoint(), std::string("ping"));
    ASSERT_EQ(server.next(), "ping");

    NetContract* const last = client.get();
    last->retain();
    client.reset();
    EXPECT_EQ(last->release(), 0);
    EXPECT_EQ(server.next(), "bye");
    ASSERT_EQ(callbacks.use_count(), 2);
    EXPECT_ERROR(last->release(), "NetContract::release() trying to release again.");

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (callbacks.use_count() > 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(callbacks.use_count(), 1);

    // One that was shut down before goes at once.
    auto stopped = NetContract::create({.addr_type = libp::NetAddressType::IPv4,
                                        .message_callback = [callbacks](const NetContractResponse&) {}});
    stopped->shutdown();
    stopped.reset();
    EXPECT_EQ(callbacks.use_count(), 1);
}

TEST(NetContract, RefusesWhatItsSettingsDoNotAllow)
{
    const Party plain(NetContractConf{});
    EXPECT_ERROR(plain.contract->get_peers(), "NetContract::get_peers() contract should be connective.");
    EXPECT_ERROR(NetContract::create({.bind_addr = plain.endpoint()}), "UdpSocket::bind() failed to bind.");
    EXPECT_ERROR(NetContract::create({}), "UdpSocket::init() only ipv4 is supported.");
}

TEST(NetContract, TwoPeersMeetThroughABroker)
{
    const Party broker({.relay = true});
    Party first({.broker_addr = broker.endpoint()});
    Party second({.broker_addr = broker.endpoint()});
    first.send(second, randomText(5000));
    EXPECT_EQ(second.next(), randomText(5000));
    EXPECT_TRUE(second.contract->is_connected(first.endpoint()));
}

TEST(NetContract, ThroughALossyProxyMessagesArriveIntactAndOnce)
{
    struct Line {
        explicit Line(std::size_t size) : text(randomText(size)), proxy(server.endpoint(), size) {}

        std::string text;
        Party server;
        LossyProxy proxy;
        Party client;
    };
    std::deque<Line> lines;
    for (const std::size_t size : {1, 200, 1410, 20'000, 200'000}) {
        const Line& line = lines.emplace_back(size);
        line.client.contract->send(line.proxy.endpoint(), line.text);
        line.client.contract->send(line.proxy.endpoint(), "over");
    }
    // The second may overtake the first when that has to be resent.
    for (Line& line : lines) {
        const std::set<std::string> arrived{line.server.next(), line.server.next()};
        EXPECT_TRUE(arrived == (std::set<std::string>{line.text, "over"})) << line.text.size() << " bytes";
    }
}

namespace {

/// A sender without a contract, which says only what a test makes it say. Once it has opened a
/// conversation, what it sends carries the conversation's value, unless it is told to forge.
class RawPeer {
public:
    libp::IPEndPoint endpoint() const { return socket->local_endpoint(); }

    void say(const libp::IPEndPoint& to, const NetMessageHeader& header, std::string_view payload = {}) const
    {
        const std::string datagram = std::string(header.bytes()).append(payload);
        socket->send(to, datagram.data(), static_cast<int>(datagram.size()));
    }

    /// Greets and echoes the cookie that comes back, as a game does. The kinds of the datagrams that come
    /// meanwhile are in `heard`.
    void open(const libp::IPEndPoint& to, std::uint32_t ticket = 1)
    {
        say(to, NetMessageHeader(NetMessageSignal::Hello, ticket));
        std::array<char, libp::UdpSocket::Mtu> buffer;
        libp::IPEndPoint from;
        while (socket->wait(20'000)) {
            const int length = socket->receive_nonblock(from, buffer.data(), buffer.size());
            const auto header = NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
            if (header && header->signal() == NetMessageSignal::Retry && header->msg_index() == ticket) {
                secret = header->nonce();
                NetMessageHeader echo(NetMessageSignal::Hello, ticket);
                echo.nonce(secret);
                say(to, echo);
                return;
            }
        }
        FAIL() << "no cookie came";
    }

    /// A message of one chunk.
    void send(const libp::IPEndPoint& to, std::uint32_t index, const libp::Dynamic& value,
              bool forged = false) const
    {
        const NetMessageBody body(value);
        ASSERT_EQ(body.chunk_count(), 1);
        NetMessageHeader header;
        header.type(NetMessageType::Chunk);
        header.msg_index(index);
        header.chunk_count(1);
        if (!forged)
            header.nonce(secret);
        say(to, header, body.bytes());
    }

    /// The chunk datagrams that come from the first one on, until none has come for half a second. A resend
    /// comes a second after its pass.
    int countChunks(int firstWithinMs = 20'000) const
    {
        constexpr int QuietMs = 500;
        std::array<char, libp::UdpSocket::Mtu> buffer;
        libp::IPEndPoint from;
        int chunks = 0;
        while (socket->wait(chunks == 0 ? firstWithinMs : QuietMs)) {
            const int length = socket->receive_nonblock(from, buffer.data(), buffer.size());
            const auto header = NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
            chunks += header && header->type() == NetMessageType::Chunk;
        }
        return chunks;
    }

    bool wait(int timeoutMs) const { return socket->wait(timeoutMs); }
    std::optional<NetMessageHeader> receive() const
    {
        std::array<char, libp::UdpSocket::Mtu> buffer;
        libp::IPEndPoint from;
        const int length = socket->receive_nonblock(from, buffer.data(), buffer.size());
        return NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
    }

    NetMessageHeader::Nonce secret{};

private:
    libp::counted_ptr<libp::UdpSocket> socket = libp::UdpSocket::create(AnyLoopbackPort);
};

} // namespace

TEST(NetContract, AMessageThatWouldUnpackToFarMoreThanTheGameSendsIsNotDelivered)
{
    std::promise<std::string> first;
    Party server({.connective = true, .message_callback = [&first](const NetContractResponse& response) {
                      first.set_value(response.payload.cast_check<std::string>()
                                          ? response.payload.cast<std::string>()
                                          : "something else");
                  }});
    // 30 MB of zeros, which the text form and the block shrink to one datagram.
    libp::shared_buf zeros;
    zeros.print(std::string(30 << 20, '\0'));
    RawPeer attacker;
    attacker.open(server.endpoint());
    attacker.send(server.endpoint(), 1, libp::Dynamic(std::as_const(zeros)));
    attacker.send(server.endpoint(), 2, "after");
    EXPECT_EQ(first.get_future().get(), "after");
}

TEST(NetContract, PeersThatOnlyGreetFromOneHostLeaveRoomForAPlayer)
{
    NetContractConf conf{.connective = true};
    conf.limits.peers = 64;
    Party server(conf);
    std::vector<RawPeer> greeters(100);
    for (RawPeer& greeter : greeters)
        greeter.open(server.endpoint());

    Party player;
    player.send(server, "let me in");
    std::string heard = server.next();
    while (heard == "bye") // from those that gave way
        heard = server.next();
    EXPECT_EQ(heard, "let me in");
}

TEST(NetContract, AForgedRequestBringsItsVictimNoChunkAndARealClientTheWholeReply)
{
    const std::string reply = randomText(200'000);
    std::atomic<int> requests = 0;
    Party server({.connective = true, .message_callback = [&](const NetContractResponse& response) {
                      ++requests;
                      response.contract->send(response.sender, reply);
                  }});

    // Requests from the victim's address by someone who does not receive there, each a copy of a request
    // for a large reply.
    const RawPeer victim;
    for (std::uint32_t index = 1; index <= 512; ++index)
        victim.send(server.endpoint(), index, "a request with a forged sender", true);
    EXPECT_EQ(victim.countChunks(3000), 0);
    EXPECT_EQ(requests, 0);

    Party client;
    client.send(server, "a real request");
    EXPECT_TRUE(client.next() == reply);
}

// A forger of a player's exact endpoint, who sees nothing that is sent there: a greeting, far indexes and a
// farewell, none of which carries the conversation's value.
TEST(NetContract, NothingForgedFromAPlayersEndpointTouchesItsConversation)
{
    Party server;
    RawPeer player;
    player.open(server.endpoint());
    player.send(server.endpoint(), 1, "first");
    EXPECT_EQ(server.next(), "first");

    player.say(server.endpoint(), NetMessageHeader(NetMessageSignal::Hello, 99));
    for (std::uint32_t index = 0xFFFFFFFC; index != 0; ++index)
        player.send(server.endpoint(), index, "far", true);
    player.say(server.endpoint(), NetMessageHeader(NetMessageSignal::Disconnect));
    player.send(server.endpoint(), 2, "second");
    EXPECT_EQ(server.next(), "second");
    EXPECT_TRUE(server.contract->is_connected(player.endpoint()));
}

// Decompression bombs, each a request of one datagram that unpacks to 4 MiB, from a thousand addresses of
// 127.x, in waves of a hundred with a player's request after each. The server answers every bomb, with a
// `Retry`, before the player's next request: it has taken them all, and unpacked none. A bomb from a
// sender that has echoed its cookie is unpacked, which shows what each would have cost.
TEST(NetContract, DecompressionBombsFromAddressesThatEchoedNoCookieAreNeverUnpacked)
{
    constexpr int Waves = 10;
    constexpr int BombsAWave = 100;
    constexpr std::size_t BombBytes = 4 << 20;
    std::mutex mutex;
    std::vector<NetExchange::Unpacked> seen;
    Party server({.connective = true, .message_callback = [&](const NetContractResponse& response) {
                      {
                          const std::scoped_lock lock(mutex);
                          seen.push_back(response.contract->unpacked());
                      }
                      if (response.payload.cast_check<std::string>())
                          response.contract->send(response.sender, response.payload.cast<std::string>());
                  }});
    // Zeros with a random byte now and then, so that the block is long enough for the text it unpacks to.
    std::string bytes(BombBytes, '\0');
    std::minstd_rand random(7);
    for (std::size_t at = 0; at < bytes.size(); at += 18'000)
        bytes[at] = static_cast<char>(random());
    libp::shared_buf zeros;
    zeros.print(bytes);
    const NetMessageBody bomb{libp::Dynamic(std::as_const(zeros))};
    ASSERT_EQ(bomb.chunk_count(), 1);
    ASSERT_LT(NetMessageBody::text_length(bomb.bytes()), 32 * bomb.bytes().size());
    NetMessageHeader header;
    header.type(NetMessageType::Chunk);
    header.msg_index(1);
    header.chunk_count(1);
    const std::string datagram = std::string(header.bytes()).append(bomb.bytes());

    Party player;
    int retries = 0;
    for (int wave = 0; wave < Waves; ++wave) {
        std::vector<libp::counted_ptr<libp::UdpSocket>> bombers;
        for (int bomber = 0; bomber < BombsAWave; ++bomber) {
            const std::array<unsigned char, 4> address{127, static_cast<unsigned char>(1 + random() % 254),
                                                       static_cast<unsigned char>(random()),
                                                       static_cast<unsigned char>(1 + random() % 254)};
            bombers.push_back(libp::UdpSocket::create(libp::IPEndPoint(address, 0)));
            bombers.back()->send(server.endpoint(), datagram.data(), static_cast<int>(datagram.size()));
        }
        for (const auto& bomber : bombers) {
            std::array<char, libp::UdpSocket::Mtu> buffer;
            libp::IPEndPoint from;
            if (bomber->wait(5000)) {
                const int length = bomber->receive_nonblock(from, buffer.data(), buffer.size());
                const auto heard = NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
                retries += heard && heard->signal() == NetMessageSignal::Retry;
            }
        }
        const std::string request = "request " + std::to_string(wave);
        player.send(server, request);
        EXPECT_EQ(player.next(), request);
    }
    EXPECT_EQ(retries, Waves * BombsAWave);

    RawPeer attacker;
    attacker.open(server.endpoint());
    attacker.send(server.endpoint(), 1, libp::Dynamic(std::as_const(zeros)));
    player.send(server, "last");
    EXPECT_EQ(player.next(), "last");

    const std::scoped_lock lock(mutex);
    ASSERT_EQ(seen.size(), Waves + 2u);
    // The player's requests alone were decoded, until the one bomb that was let in.
    EXPECT_EQ(seen[Waves - 1].bodies, std::uint64_t{Waves});
    EXPECT_LT(seen[Waves - 1].bytes, std::uint64_t{1000});
    EXPECT_EQ(seen[Waves].bodies, Waves + 1u);
    EXPECT_GE(seen[Waves].bytes - seen[Waves - 1].bytes, BombBytes);
}

// A contract that stops while it still holds datagrams that it took with the one that stopped it.
TEST(NetContract, AMessageTakenAfterTheContractStoppedIsNotAcknowledged)
{
    std::promise<void> held;
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    Party server({.connective = true, .message_callback = [&](const NetContractResponse& response) {
                      const std::string text = response.payload.cast<std::string>();
                      if (text == "hold") {
                          held.set_value();
                          going.wait();
                      } else if (text == "stop") {
                          response.contract->shutdown();
                      }
                  }});
    RawPeer player;
    player.open(server.endpoint());
    player.send(server.endpoint(), 1, "hold");
    held.get_future().wait();
    // Both wait in the socket until the callback returns, and are taken together.
    player.send(server.endpoint(), 2, "stop");
    player.send(server.endpoint(), 3, "unseen");
    go.set_value();

    std::set<std::uint32_t> acknowledged;
    bool farewell = false;
    while (!farewell && player.wait(5000)) {
        const auto header = player.receive();
        if (header && header->signal() == NetMessageSignal::MessageReceived)
            acknowledged.insert(header->msg_index());
        farewell = header && header->signal() == NetMessageSignal::Disconnect;
    }
    EXPECT_TRUE(farewell);
    EXPECT_EQ(acknowledged, (std::set<std::uint32_t>{1, 2}));
}

namespace {

/// A home router at 127.0.0.30 between one game and the server: what the game sends goes on from a port of
/// its own there, and what comes back goes to the game. Before each datagram that it passes on to the
/// server, `before` runs on its thread.
class Router {
public:
    Router(const libp::IPEndPoint& server, std::function<void()> before)
        : server(server), before(std::move(before))
    {
        thread = std::jthread([this] { forward(); });
    }

    ~Router() { socket->shutdown(); }

    static constexpr std::array<unsigned char, 4> Address{127, 0, 0, 30};
    libp::IPEndPoint endpoint() const { return socket->local_endpoint(); }

private:
    void forward()
    {
        std::array<char, libp::UdpSocket::Mtu> bytes;
        libp::IPEndPoint from;
        try {
            while (true) {
                const int length = socket->receive(from, bytes.data(), bytes.size());
                if (from == server) {
                    socket->send(game, bytes.data(), length);
                    continue;
                }
                game = from;
                before();
                socket->send(server, bytes.data(), length);
            }
        } catch (const libp::NullSocketException&) {
            // The router is being destroyed.
        }
    }

    libp::counted_ptr<libp::UdpSocket> socket = libp::UdpSocket::create(libp::IPEndPoint(Address, 0));
    libp::IPEndPoint server;
    libp::IPEndPoint game;
    std::function<void()> before;
    std::jthread thread;
};

} // namespace

// A player that has played from 127.0.0.30 restarts its game, which its router sends on from a new port,
// while sockets of other addresses greet without a cookie: before each of the game's datagrams, twice what
// the budget of `Retry` saves up. The address has proved itself, so the restarted game has its cookie from
// the share kept for such addresses, and its first message comes well within the game's wait.
TEST(NetContract, ARestartedGameOfAProvenAddressGetsInThroughAFloodOfForgedGreetings)
{
    constexpr std::size_t CookiesASecond = 10;
    NetContractConf conf{.connective = true, .answers_only = true};
    conf.limits.retry_bytes_per_second = CookiesASecond * NetMessageHeader::Size;
    Party server(conf);
    {
        Party game({.connective = true, .bind_addr = libp::IPEndPoint(Router::Address, 0)});
        game.send(server, "first");
        ASSERT_EQ(server.next(), "first");
        ASSERT_EQ(game.endpoint().get_ipv4_addr(), libp::IPEndPoint(Router::Address, 0).get_ipv4_addr());
    }
    EXPECT_EQ(server.next(), "bye");

    std::vector<libp::counted_ptr<libp::UdpSocket>> forgers;
    for (unsigned char number = 1; number <= 32; ++number)
        forgers.push_back(libp::UdpSocket::create(libp::IPEndPoint({127, 0, 1, number}, 0)));
    std::minstd_rand random(30);
    std::atomic<int> greetings = 0;
    const Router router(server.endpoint(), [&] {
        for (std::size_t greeting = 0; greeting < 2 * CookiesASecond; ++greeting) {
            const NetMessageHeader hello(NetMessageSignal::Hello, static_cast<std::uint32_t>(random()) | 1U);
            forgers[greeting % forgers.size()]->send(server.endpoint(), hello.bytes().data(),
                                                     static_cast<int>(hello.bytes().size()));
            ++greetings;
        }
    });
    Party restarted;
    restarted.send(router, "back");
    EXPECT_EQ(server.next(std::chrono::milliseconds(NetExchange::AnswerWaitMs)), "back")
        << "after " << greetings << " forged greetings";
}

// A send that a callback makes during the send step, here for a peer that gave way to a new one, goes out at
// the next turn of the network thread, not at its next deadline, a second later.
TEST(NetContract, ASendMadeByACallbackDuringTheSendStepGoesOutAtOnce)
{
    const RawPeer first;
    const RawPeer second;
    const RawPeer third;
    std::atomic<NetContract*> sender = nullptr;
    NetContractConf conf{.connective = true, .bind_addr = AnyLoopbackPort};
    conf.limits.settled_peers = 1;
    conf.disconnected_callback = [&](const NetContractResponse& response) {
        if (response.sender == first.endpoint())
            sender.load()->send(third.endpoint(), "after");
    };
    const auto contract = NetContract::create(conf);
    sender = contract.get();
    contract->send(first.endpoint(), "one");
    ASSERT_TRUE(first.wait(5000));
    // The second conversation takes the one place of a settled peer, and the first gives way.
    contract->send(second.endpoint(), "two");
    ASSERT_TRUE(second.wait(5000));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(third.wait(5000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    const auto header = third.receive();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->signal(), NetMessageSignal::Hello);
}
