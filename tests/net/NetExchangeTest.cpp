#include "foundation/error.h"
#include "foundation/geometry/Point.h"
#include "support/NetStation.h"
#include "support/RandomText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Signal = NetMessageSignal;
using Type = NetMessageType;

const libp::IPEndPoint Here({10, 0, 0, 1}, 1);
const libp::IPEndPoint Peer({10, 0, 0, 2}, 2);
const libp::IPEndPoint Other({10, 0, 0, 3}, 3);
const libp::IPEndPoint Broker({10, 0, 0, 4}, 4);

const NetMessageBody& threeChunks()
{
    static const NetMessageBody body(randomText(3000));
    return body;
}

std::string chunk(std::uint32_t message, std::uint16_t index, std::uint16_t count, std::string_view payload)
{
    NetMessageHeader header;
    header.type(Type::Chunk);
    header.msg_index(message);
    header.chunk_index(index);
    header.chunk_count(count);
    return std::string(header.bytes()).append(payload);
}

std::string whole(std::uint32_t message)
{
    return chunk(message, 0, 1, NetMessageBody(7).bytes());
}

std::string third(std::uint32_t message, std::uint16_t index)
{
    return chunk(message, index, 3, threeChunks().chunk(index));
}

std::string retyped(const std::string& datagram, Type type, const libp::IPEndPoint& relayField)
{
    NetMessageHeader header = NetMessageHeader::read(datagram).value();
    header.type(type);
    header.redirect_endpoint(relayField);
    return std::string(header.bytes()) + datagram.substr(NetMessageHeader::Size);
}

std::string withNonce(const std::string& datagram, const NetMessageHeader::Nonce& nonce)
{
    NetMessageHeader header = NetMessageHeader::read(datagram).value();
    header.nonce(nonce);
    return std::string(header.bytes()) + datagram.substr(NetMessageHeader::Size);
}

/// The acknowledgement of a chunk as its receiver sends it: naming it, and echoing its random value.
std::string acknowledgement(Signal kind, const std::string& chunkDatagram)
{
    const NetMessageHeader header = NetMessageHeader::read(chunkDatagram).value();
    return withNonce(std::string(NetMessageHeader(kind, header.msg_index(), header.chunk_index()).bytes()),
                     header.nonce());
}

/// "2.0" is chunk 0 of message 2, "got2.0" its acknowledgement and "got2" that of the message.
std::string describe(const NetMessageHeader& header)
{
    const std::string message = std::to_string(header.msg_index());
    const std::string part = message + '.' + std::to_string(header.chunk_index());
    switch (header.signal()) {
    case Signal::Hello: return "hello";
    case Signal::KeepAlive: return "alive";
    case Signal::MessageReceived: return "got" + message;
    case Signal::ChunkReceived: return "got" + part;
    case Signal::Disconnect: return "bye";
    }
    return part;
}

class Exchange : public testing::Test {
protected:
    void send(const libp::Dynamic& value, const libp::IPEndPoint& to = Peer)
    {
        exchange.send(to, value, now);
    }
    void receive(std::string_view datagram, const libp::IPEndPoint& from = Peer)
    {
        exchange.receive(from, datagram, now);
    }
    void signal(Signal kind, std::uint32_t message = 0, std::uint16_t index = 0)
    {
        receive(NetMessageHeader(kind, message, index).bytes());
    }

    /// Acknowledges the last chunk sent to `from`, as its receiver would.
    void acknowledge(Signal kind, const libp::IPEndPoint& from = Peer)
    {
        const auto last =
            std::ranges::find_if(station.sent.rbegin(), station.sent.rend(), [&](const auto& datagram) {
                return datagram.to == from && datagram.header().type() != Type::Signal;
            });
        ASSERT_NE(last, station.sent.rend());
        receive(acknowledgement(kind, last->bytes), from);
    }

    /// Wakes only at the deadlines that the exchange names, as the network thread does.
    void pass(long long ms)
    {
        now += ms;
        for (auto due = exchange.next_deadline(); due && *due <= now; due = exchange.next_deadline())
            exchange.update(*due);
    }

    /// What was sent since the last call.
    std::string wire()
    {
        std::string text;
        for (const auto& datagram : std::exchange(station.sent, {}))
            text += (text.empty() ? "" : " ") + describe(datagram.header());
        return text;
    }

    NetStation station;
    NetExchange& exchange = station.exchange;
    long long now = 5000;
};

} // namespace

TEST_F(Exchange, GreetsThenSendsFourMessagesAtATimeAndResendsOnlyWhatIsMissing)
{
    send(randomText(3000));
    for (int value = 2; value <= 5; ++value)
        send(value);
    EXPECT_EQ(station.sent.at(1).bytes, third(1, 0));
    EXPECT_EQ(wire(), "hello 1.0 1.1 1.2 2.0 3.0 4.0");

    signal(Signal::ChunkReceived, 1, 1);
    signal(Signal::ChunkReceived, 1, 999);
    signal(Signal::MessageReceived, 5);
    signal(Signal::MessageReceived, 3);
    pass(999);
    EXPECT_EQ(wire(), "");
    pass(1);
    EXPECT_EQ(wire(), "1.0 1.2 2.0 4.0");

    // A message three above one still in flight waits for it: the peer would take that one for done.
    signal(Signal::MessageReceived, 2);
    signal(Signal::MessageReceived, 4);
    EXPECT_EQ(wire(), "");
    signal(Signal::MessageReceived, 1);
    EXPECT_EQ(wire(), "5.0");
    signal(Signal::MessageReceived, 5);
    pass(60'000);
    EXPECT_EQ(wire(), "");
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, GivesUpAfterEightPassesAndStartsTheNext)
{
    for (int value = 1; value <= 5; ++value)
        send(value);
    pass(7999);
    EXPECT_EQ(wire().substr(0, 30), "hello 1.0 2.0 3.0 4.0 1.0 2.0 ");
    pass(1);
    EXPECT_EQ(wire(), "5.0");
}

TEST_F(Exchange, AMessageWhoseAcknowledgementWasLostHoldsUpNoOther)
{
    std::array<NetStation, 2> ends;
    ends[0].exchange.send(Peer, 1, 0);
    ends[1].exchange.receive(Here, ends[0].sent.back().bytes, 0);
    ends[0].sent.clear();
    ends[1].sent.clear(); // The acknowledgement is lost.

    ends[0].exchange.send(Peer, 2, 10);
    for (const auto& datagram : std::exchange(ends[0].sent, {}))
        ends[1].exchange.receive(Here, datagram.bytes, 10);
    ASSERT_EQ(ends[1].delivered.size(), 2u);
    EXPECT_EQ(ends[1].delivered[1].cast<int>(), 2);
}

TEST_F(Exchange, FailuresToEncodeOrSendSpoilNothingElse)
{
    EXPECT_THROW(send(libp::Point<float>()), libp::error);
    station.socketWorks = false;
    send(randomText(3000));
    EXPECT_EQ(wire(), "hello 1.0");

    station.socketWorks = true;
    pass(1000);
    EXPECT_EQ(wire(), "1.0 1.1 1.2");
}

TEST_F(Exchange, ConnectionModeKeepsAPeerAliveUntilItHasBeenSilentTwelveSeconds)
{
    station.conf.connective = true;
    receive(whole(1));
    send(2);
    acknowledge(Signal::MessageReceived);
    EXPECT_EQ(wire(), "got1 1.0");
    pass(1000);
    EXPECT_EQ(wire(), "");
    pass(1);
    EXPECT_EQ(wire(), "alive");

    signal(Signal::KeepAlive);
    pass(11'999);
    EXPECT_TRUE(station.dropped.empty());
    pass(1);
    EXPECT_EQ(station.dropped, std::vector{Peer});
    EXPECT_FALSE(exchange.next_deadline());
}

TEST_F(Exchange, OtherwiseAPeerIsKeptTwoHoursWithoutAWord)
{
    signal(Signal::Hello);
    pass(7'199'999);
    EXPECT_TRUE(station.dropped.empty());
    pass(1);
    EXPECT_EQ(station.dropped, std::vector{Peer});
    EXPECT_EQ(wire(), "");
}

TEST_F(Exchange, BroadcastsAndFarewellsReachEveryPeer)
{
    station.conf.connective = true;
    send(1, {});
    receive(whole(1));
    receive(whole(1), Other);
    send(2, {});
    exchange.disconnect_all();
    EXPECT_EQ(wire(), "got1 got1 1.0 1.0 bye bye");

    signal(Signal::Disconnect);
    signal(Signal::Disconnect);
    EXPECT_EQ(station.dropped, std::vector{Peer});
}

TEST_F(Exchange, ReassemblesInAnyOrderAndDeliversOnce)
{
    for (const int index : {2, 0, 2, 1, 0})
        receive(third(1, index));
    EXPECT_EQ(wire(), "got1.2 got1.0 got1.2 got1 got1");
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_EQ(station.delivered[0].cast<std::string>(), randomText(3000));
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, AnUndecodableMessageIsAcknowledgedOnItsResend)
{
    receive(chunk(1, 0, 1, "rubbish"));
    EXPECT_EQ(wire(), "");
    receive(chunk(1, 0, 1, "rubbish"));
    EXPECT_EQ(wire(), "got1");
    EXPECT_TRUE(station.delivered.empty());
}

TEST_F(Exchange, APartialMessageExpiresAfterNineIdleSeconds)
{
    receive(third(1, 0));
    pass(9000);
    receive(third(1, 1));
    pass(9001);
    receive(third(1, 2));
    EXPECT_EQ(wire(), "got1.0 got1.1 got1");
    EXPECT_TRUE(station.delivered.empty());
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, AnExpiringLeftoverDoesNotReopenLaterMessages)
{
    receive(third(1, 0));
    for (int message = 2; message <= 9; ++message)
        receive(whole(message));
    pass(9001);
    receive(whole(5));
    EXPECT_EQ(station.delivered.size(), 8u);
}

TEST_F(Exchange, AHelloStartsOverUnlessItIsAStrayCopyOfTheFirst)
{
    receive(whole(1));
    send(1);
    send(2);
    signal(Signal::Hello);
    receive(whole(1));
    EXPECT_EQ(station.delivered.size(), 1u);
    pass(NetExchange::StrayHelloMs);
    EXPECT_EQ(wire(), "got1 1.0 got1 1.0");

    signal(Signal::Hello);
    receive(whole(1));
    send(3);
    EXPECT_EQ(station.delivered.size(), 2u);
    signal(Signal::MessageReceived, 1);
    EXPECT_EQ(wire(), "got1 1.0");
}

TEST_F(Exchange, NoiseMakesNoPeer)
{
    for (const auto kind :
         {Signal::KeepAlive, Signal::MessageReceived, Signal::ChunkReceived, Signal::Disconnect, Signal{6}})
        signal(kind, 1);
    for (const auto& datagram :
         {whole(1).substr(0, 29), chunk(1, 0, 0, ""), chunk(1, 3, 3, ""), retyped(whole(1), Type{3}, Other),
          retyped(whole(1), Type::ChunkToBroker, Other), retyped(whole(1), Type::ChunkFromBroker, Other)})
        receive(datagram);
    EXPECT_EQ(wire(), "");
    EXPECT_TRUE(exchange.get_peers().empty());
}

TEST_F(Exchange, AChunkBeyondTheFirstAnnouncedCountIsDropped)
{
    receive(third(1, 0));
    receive(chunk(1, 5, 9, "intruder"));
    receive(third(1, 1));
    receive(third(1, 2));
    EXPECT_EQ(wire(), "got1.0 got1.1 got1");
}

TEST_F(Exchange, LimitsHoldAgainstAFloodWhileOrdinaryMessagesGetThrough)
{
    auto& limits = station.conf.limits;
    limits = {.peers = 20, .buffered_bytes_per_peer = 10'000, .buffered_bytes = 50'000};
    signal(Signal::Hello);
    for (unsigned short port = 100; port < 200; ++port) {
        const libp::IPEndPoint flooder({10, 9, 9, 9}, port);
        for (int message = 1; message < 50; ++message)
            receive(third(message, 0), flooder);
    }
    EXPECT_EQ(exchange.get_peers().size(), limits.peers);
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);
    for (const auto& [key, peer] : exchange.get_peers())
        EXPECT_LE(peer.buffered_bytes, limits.buffered_bytes_per_peer);

    wire();
    receive(whole(1));
    for (int reply = 0; reply < 1000; ++reply)
        send(reply);
    EXPECT_EQ(wire(), "got1 1.0");
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes + 1000);

    pass(NetExchange::PlainTimeoutMs);
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, ABrokerChangesOnlyTheTypeAndTheRelayField)
{
    station.conf.relay = true;
    const std::string hello(NetMessageHeader(Signal::Hello).bytes());
    receive(retyped(third(4, 1), Type::ChunkToBroker, Other));
    receive(retyped(hello, Type::SignalToBroker, Other));

    ASSERT_EQ(station.sent.size(), 2u);
    EXPECT_EQ(station.sent[0].to, Other);
    EXPECT_EQ(station.sent[0].bytes, retyped(third(4, 1), Type::ChunkFromBroker, Peer));
    EXPECT_EQ(station.sent[1].bytes, retyped(hello, Type::SignalFromBroker, Peer));
    EXPECT_TRUE(exchange.get_peers().empty());
}

TEST_F(Exchange, TalksThroughItsOwnBrokerAndBelievesNoOther)
{
    station.conf.broker_addr = Broker;
    receive(retyped(whole(1), Type::ChunkFromBroker, Peer), Other);
    EXPECT_TRUE(station.delivered.empty());
    receive(retyped(whole(1), Type::ChunkFromBroker, Peer), Broker);
    EXPECT_EQ(station.delivered.size(), 1u);

    send(7);
    send(7, Broker);
    ASSERT_EQ(station.sent.size(), 4u);
    EXPECT_EQ(station.sent[0].header().type(), Type::SignalToBroker);
    EXPECT_EQ(station.sent[1].to, Broker);
    // Its chunk carries the challenge of a peer that has not proved its address, as any other does.
    EXPECT_EQ(withNonce(retyped(whole(1), Type::ChunkToBroker, Peer), station.sent[1].header().nonce()),
              station.sent[1].bytes);
    EXPECT_NE(station.sent[1].header().nonce(), NetMessageHeader::Nonce{});
    EXPECT_EQ(station.sent[3].bytes, whole(1));
}

TEST_F(Exchange, ARestartedServersRepliesAreNotTakenForDuplicates)
{
    int asked = 0;
    for (int life = 0; life < 3; ++life) {
        NetStation server;
        server.conf.resume_numbering = true;
        for (int request = 0; request < 6; ++request) {
            send(++asked);
            for (const auto& datagram : std::exchange(station.sent, {}))
                server.exchange.receive(Here, datagram.bytes, now);
            server.exchange.send(Here, server.delivered.at(request), now);
            for (const auto& datagram : std::exchange(server.sent, {}))
                receive(datagram.bytes);
            ASSERT_EQ(std::ssize(station.delivered), asked);
        }
    }
}

TEST_F(Exchange, OverAnyBadLineMessagesArriveIntactAndOnce)
{
    const std::vector<std::size_t> sizes{5000, 1, 1390, 200'000, 2, 20'000};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::minstd_rand random(seed);
        const auto oneInFive = [&] { return random() % 5 == 0; };
        std::array<NetStation, 2> ends;
        std::multimap<long long, NetStation::Datagram> underWay;
        for (const std::size_t size : sizes)
            ends[0].exchange.send(Peer, randomText(size), 0);

        for (long long time = 0; time < 50'000; time += 20) {
            for (NetStation& end : ends) {
                end.exchange.update(time);
                for (const auto& datagram : std::exchange(end.sent, {})) {
                    for (int copies = oneInFive() ? 0 : 1 + oneInFive(); copies > 0; --copies)
                        underWay.emplace(time + (oneInFive() ? random() % 500 : 0), datagram);
                }
            }
            for (auto next = underWay.begin(); next != underWay.end() && next->first <= time;
                 next = underWay.erase(next)) {
                const bool outward = next->second.to == Peer;
                ends[outward].exchange.receive(outward ? Here : Peer, next->second.bytes, time);
            }
        }

        // A message that had to be resent may be overtaken by the three that follow it.
        ASSERT_EQ(ends[1].delivered.size(), sizes.size()) << "seed " << seed;
        std::multiset<std::string> delivered;
        std::multiset<std::string> sent;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            delivered.insert(ends[1].delivered[i].cast<std::string>());
            sent.insert(randomText(sizes[i]));
        }
        EXPECT_TRUE(delivered == sent) << "seed " << seed;
    }
}

TEST_F(Exchange, AMessageGivenUpOnTheWayHoldsUpNeitherEnd)
{
    std::array<NetStation, 2> ends;
    for (const libp::Dynamic& value : {libp::Dynamic(randomText(3000)), libp::Dynamic(2), libp::Dynamic(3)})
        ends[0].exchange.send(Peer, value, 0);

    // Only the first chunk of the first message ever gets through.
    const auto lost = [](const NetStation::Datagram& datagram) {
        const NetMessageHeader header = datagram.header();
        return header.type() == Type::Chunk && header.msg_index() == 1 && header.chunk_index() > 0;
    };
    std::vector<long long> deliveredAt;
    for (long long time = 0; time < 30'000; time += 10) {
        if (time == 20'000)
            ends[0].exchange.send(Peer, 4, time);
        for (NetStation& end : ends)
            end.exchange.update(time);
        for (const auto& datagram : std::exchange(ends[0].sent, {})) {
            if (!lost(datagram))
                ends[1].exchange.receive(Here, datagram.bytes, time);
        }
        for (const auto& datagram : std::exchange(ends[1].sent, {}))
            ends[0].exchange.receive(Peer, datagram.bytes, time);
        deliveredAt.resize(ends[1].delivered.size(), time);
    }

    ASSERT_EQ(ends[1].delivered.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ends[1].delivered[i].cast<int>(), i + 2);
    EXPECT_EQ(deliveredAt, (std::vector<long long>{0, 0, 20'000}));
    // The leftover of the first went when the next chunk came.
    EXPECT_TRUE(ends[1].exchange.get_peers().begin()->second.ingoing.empty());
}

TEST_F(Exchange, PeersThatOnlyGreetGiveWayToAPlayerAndCannotStayByGreeting)
{
    station.conf.connective = true;
    station.conf.limits.peers = 40;
    station.conf.limits.newcomers_per_address = 8;
    // One host opens a hundred peers and ten others four each, with nothing but greetings.
    std::vector<libp::IPEndPoint> flooders;
    for (unsigned char host = 0; host <= 10; ++host) {
        for (unsigned short port = 1; port <= (host == 0 ? 100 : 4); ++port)
            flooders.emplace_back(std::array<unsigned char, 4>{10, 9, host, 9}, port);
    }
    for (const libp::IPEndPoint& flooder : flooders)
        receive(NetMessageHeader(Signal::Hello).bytes(), flooder);
    ASSERT_EQ(exchange.get_peers().size(), 40u);

    receive(whole(1));
    EXPECT_EQ(station.delivered.size(), 1u);
    // Those still here greet again, and all keep asking to be kept.
    for (const Signal kind : {Signal::KeepAlive, Signal::Hello, Signal::KeepAlive}) {
        pass(5000);
        for (const libp::IPEndPoint& flooder : flooders) {
            if (kind != Signal::Hello || exchange.get_peers().contains(flooder.hash()))
                receive(NetMessageHeader(kind).bytes(), flooder);
        }
        signal(Signal::KeepAlive);
    }
    EXPECT_EQ(exchange.get_peers().size(), 1u);
    EXPECT_TRUE(exchange.get_peers().contains(Peer.hash()));
}

TEST_F(Exchange, AnAddressThatHasNotAcknowledgedGetsOneChunkAtATimeThreeTimesAtMost)
{
    station.conf = {.connective = true, .resume_numbering = true};
    const NetMessageBody reply(randomText(100'000));
    const auto answer = [&](const libp::IPEndPoint& to) {
        receive(whole(7), to);
        exchange.send(to, randomText(100'000), now);
    };

    // What a forged request brings its victim, who acknowledges nothing.
    answer(Peer);
    pass(20'000);
    EXPECT_EQ(wire(), "got7 7.0 7.0 7.0");

    // A real client acknowledges the chunk it was sent, and the rest follow at once.
    answer(Other);
    const std::string probe = station.sent.back().bytes;
    EXPECT_EQ(wire(), "got7 7.0");
    receive(acknowledgement(Signal::ChunkReceived, probe), Other);
    ASSERT_EQ(station.sent.size(), reply.chunk_count() - 1u);
    EXPECT_EQ(station.sent.back().bytes,
              chunk(7, reply.chunk_count() - 1, reply.chunk_count(), reply.chunk(reply.chunk_count() - 1)));
    wire();
    receive(NetMessageHeader(Signal::MessageReceived, 7).bytes(), Other);
    pass(1001);
    EXPECT_EQ(wire(), "alive");
}

TEST_F(Exchange, PeersThatHaveNotProvedTheirAddressGiveWayWhenTheTableIsFull)
{
    station.conf.connective = true;
    station.conf.limits.peers = 40;
    // A player that has acknowledged its reply, then forged requests from as many addresses as there is room.
    receive(whole(1), Other);
    send(2, Other);
    acknowledge(Signal::MessageReceived, Other);
    for (unsigned char host = 1; exchange.get_peers().size() < 40; ++host)
        receive(whole(1), libp::IPEndPoint({10, 9, host, 9}, 9));

    receive(whole(1));
    EXPECT_EQ(station.delivered.size(), 41u);
    EXPECT_TRUE(exchange.get_peers().contains(Peer.hash()));
    EXPECT_TRUE(exchange.get_peers().contains(Other.hash()));
}

TEST_F(Exchange, AReplyToAnUnprovenPeerThatSaidFarewellIsBoundedAllTheSame)
{
    station.conf = {.connective = true, .resume_numbering = true, .answers_only = true};
    // A forged request, then a forged farewell from the same address, before the reply is handed over.
    receive(whole(7));
    signal(Signal::Disconnect);
    wire();
    send(randomText(100'000));
    pass(20'000);
    EXPECT_EQ(wire(), "hello 1.0 1.0 1.0");
}

TEST_F(Exchange, AddressesThatHaveNotAcknowledgedShareOneBudget)
{
    constexpr int Chunks = 10;
    station.conf.limits.unproven_bytes_per_second =
        Chunks * (NetMessageHeader::Size + NetMessageBody::ChunkSize);
    // The same request from a hundred addresses.
    for (unsigned short port = 1; port <= 100; ++port) {
        const libp::IPEndPoint address({10, 7, 7, 7}, port);
        receive(whole(1), address);
        send(randomText(3000), address);
    }
    std::size_t bytes = 0;
    for (int second = 0; second <= 10; ++second) {
        for (const auto& datagram : std::exchange(station.sent, {}))
            bytes += datagram.header().type() == Type::Chunk ? datagram.bytes.size() : 0;
        pass(1000);
    }
    // Full at first, then refilled for each of the two resends.
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, 3u * station.conf.limits.unproven_bytes_per_second);
}

TEST_F(Exchange, AClientThatSpeaksWhileForgedRequestsEmptyTheBudgetHasItsReplyAtOnce)
{
    station.conf = {.connective = true, .resume_numbering = true};
    station.conf.limits.unproven_bytes_per_second = 10 * (NetMessageHeader::Size + NetMessageBody::ChunkSize);
    const auto chunksTo = [&](const libp::IPEndPoint& to) {
        return std::ranges::count_if(std::exchange(station.sent, {}),
                                     [&](const NetStation::Datagram& datagram) {
                                         return datagram.to == to && datagram.header().type() == Type::Chunk;
                                     });
    };
    // A flood of forged requests, and among them a real client's, all unanswered for want of budget.
    for (unsigned short port = 1; port <= 100; ++port) {
        const libp::IPEndPoint forged({10, 7, 7, 7}, port);
        receive(whole(7), forged);
        send(randomText(3000), forged);
    }
    receive(whole(7), Other);
    send(randomText(3000), Other);
    ASSERT_EQ(chunksTo(Other), 0);

    // Its keep-alive, as the client sends while it waits, brings the reply's first chunk.
    pass(300);
    receive(NetMessageHeader(Signal::KeepAlive).bytes(), Other);
    EXPECT_EQ(chunksTo(Other), 1);
}

TEST_F(Exchange, RefusalsToForgedAddressesLeaveTheBudgetToTheAnswersThatLetPlayersIn)
{
    station.conf = {.connective = true, .resume_numbering = true};
    constexpr std::size_t ChunkBytes = NetMessageHeader::Size + NetMessageBody::ChunkSize;
    station.conf.limits.unproven_bytes_per_second = 10 * ChunkBytes;
    station.conf.limits.unproven_secondary_bytes_per_second = 2 * ChunkBytes;
    const std::string reply = randomText(3000);
    std::size_t refusedBytes = 0;
    std::vector<long> newcomersAnswered;
    unsigned short forged = 0;
    // Failed sign-ins from fresh forged addresses, far more than the whole budget, and a new player a second.
    for (int second = 0; second < 5; ++second) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            for (int request = 0; request < 5; ++request, ++forged) {
                const libp::IPEndPoint from(
                    {10, 7, static_cast<unsigned char>(forged >> 8), static_cast<unsigned char>(forged)}, 9);
                receive(whole(7), from);
                exchange.send(from, reply, now, true);
            }
            pass(100);
        }
        const libp::IPEndPoint newcomer({10, 8, 8, static_cast<unsigned char>(second)}, 8);
        receive(whole(7), newcomer);
        send(reply, newcomer);
        // Its answer goes at once, before the keep-alive that the client would send a second later.
        newcomersAnswered.push_back(
            std::ranges::count_if(station.sent, [&](const NetStation::Datagram& datagram) {
                return datagram.to == newcomer && datagram.header().type() == Type::Chunk;
            }));
        for (const auto& datagram : std::exchange(station.sent, {}))
            refusedBytes += datagram.header().type() == Type::Chunk && datagram.to.get_ipv4_port() == 9
                                ? datagram.bytes.size()
                                : 0;
    }
    EXPECT_EQ(newcomersAnswered, std::vector<long>(5, 1));
    // A client whose reply is secondary too has it once it speaks, as it does while it waits.
    receive(whole(7), Other);
    exchange.send(Other, reply, now, true);
    pass(300);
    receive(NetMessageHeader(Signal::KeepAlive).bytes(), Other);
    EXPECT_EQ(std::ranges::count_if(station.sent,
                                    [&](const NetStation::Datagram& datagram) {
                                        return datagram.to == Other &&
                                               datagram.header().type() == Type::Chunk;
                                    }),
              1);
    // The refusals had their share, a second of it saved up, and no more.
    EXPECT_GT(refusedBytes, 0u);
    EXPECT_LE(refusedBytes, 6 * station.conf.limits.unproven_secondary_bytes_per_second);
}

TEST_F(Exchange, ClientsThatWaitForTheBudgetAreAllAnsweredInTheEnd)
{
    station.conf = {.connective = true, .resume_numbering = true};
    station.conf.limits.unproven_bytes_per_second = 2 * (NetMessageHeader::Size + NetMessageBody::ChunkSize);
    // Twenty new clients sign in at once, far more than the budget pays for in their three passes.
    std::vector<libp::IPEndPoint> clients;
    for (unsigned short port = 1; port <= 20; ++port) {
        clients.emplace_back(std::array<unsigned char, 4>{10, 8, 8, 8}, port);
        receive(whole(7), clients.back());
        send(randomText(3000), clients.back());
    }
    std::set<long long> answered;
    for (int second = 0; second < 16; ++second) {
        for (const auto& datagram : std::exchange(station.sent, {})) {
            if (datagram.header().type() == Type::Chunk)
                answered.insert(datagram.to.hash());
        }
        pass(1000);
        for (const libp::IPEndPoint& client : clients)
            receive(NetMessageHeader(Signal::KeepAlive).bytes(), client);
    }
    EXPECT_EQ(answered.size(), clients.size());
}

TEST_F(Exchange, APeerThatAsksForTooMuchUnpackingWaitsItsTurnAndNobodyElseDoes)
{
    station.conf.limits.unpacked_bytes_per_second = 128 << 10;
    station.conf.limits.binary_bytes = 64 << 10;
    // 64 KB that unpack from a text of a tenth of that: three fit in two seconds' worth, and twenty texts.
    const NetMessageBody heavy{libp::Dynamic([] {
        std::minstd_rand random(1);
        libp::shared_buf bytes;
        for (int block = 0; block < 1024; ++block)
            bytes.print(std::string(63, '\0') + static_cast<char>(random()));
        return bytes;
    }())};
    const auto sendHeavy = [&](std::uint32_t message) {
        for (std::uint16_t index = 0; index < heavy.chunk_count(); ++index)
            receive(chunk(message, index, heavy.chunk_count(), heavy.chunk(index)));
    };
    for (std::uint32_t message = 1; message <= 20; ++message)
        sendHeavy(message);
    receive(whole(1), Other);
    EXPECT_EQ(station.delivered.size(), 4u);
    EXPECT_EQ(station.delivered.back().cast<int>(), 7);
    EXPECT_EQ(station.deliveredBytes.front(), NetMessageBody::text_length(heavy.bytes()) + (64 << 10));

    // What was left unanswered is taken when it comes again and there is room.
    pass(1000);
    for (std::uint32_t message = 4; message <= 6; ++message)
        sendHeavy(message);
    EXPECT_EQ(station.delivered.size(), 6u);
}

TEST_F(Exchange, OnlyANewChunkKeepsAPartialMessage)
{
    receive(third(1, 0));
    for (int repeat = 0; repeat < 3; ++repeat) {
        pass(3000);
        receive(third(1, 0));
    }
    pass(1);
    receive(third(1, 1));
    EXPECT_EQ(wire(), "got1.0 got1.0 got1.0 got1.0 got1");
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, HalfSentMessagesAreBoundedByPeerAndByAddress)
{
    // Room for three chunks of a peer, four of an address, and plenty for all.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    station.conf.limits.partial_bytes_per_peer = 3 * Chunk;
    station.conf.limits.partial_bytes_per_address = 4 * Chunk;
    const libp::IPEndPoint neighbour({10, 0, 0, 2}, 7);
    receive(chunk(1, 0, 4, "x"));
    receive(third(1, 0));
    receive(third(1, 1), neighbour);
    receive(third(2, 1), neighbour);
    EXPECT_EQ(wire(), "got1.0 got1.1");

    // Another address sends long messages all the same.
    receive(third(1, 2), Other);
    receive(third(1, 0), Other);
    receive(third(1, 1), Other);
    EXPECT_EQ(wire(), "got1.2 got1.0 got1");
    EXPECT_EQ(station.delivered.size(), 1u);
}

TEST_F(Exchange, AFewAddressesThatKeepTheRoomOfAllFullGiveWayToALongMessageFromAnother)
{
    // Room for 64 chunks of all, 16 of an address and 10 of a peer.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 64 * Chunk;
    limits.partial_bytes_per_address = 16 * Chunk;
    limits.partial_bytes_per_peer = 10 * Chunk;
    // Two peers at each of four addresses fill it, and keep it with a new chunk every eight seconds.
    std::vector<libp::IPEndPoint> hoarders;
    for (unsigned char host = 1; host <= 4; ++host) {
        for (unsigned short port = 1; port <= 2; ++port)
            hoarders.emplace_back(std::array<unsigned char, 4>{10, 9, host, 9}, port);
    }
    std::uint16_t next = 0;
    const auto addChunk = [&] {
        for (const libp::IPEndPoint& hoarder : hoarders)
            receive(chunk(1, next, 10, "x"), hoarder);
        ++next;
    };
    while (next < 6)
        addChunk();
    for (int round = 0; round < 2; ++round) {
        pass(8000);
        addChunk();
    }
    ASSERT_EQ(exchange.buffered_bytes(), limits.buffered_bytes);

    const NetMessageBody upload(randomText(12'000));
    for (std::uint16_t index = 0; index < upload.chunk_count(); ++index)
        receive(chunk(1, index, upload.chunk_count(), upload.chunk(index)), Other);
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_EQ(station.delivered[0].cast<std::string>(), randomText(12'000));

    // Two of the most crowded addresses gave up a message each, which counts as done; the rest is kept.
    wire();
    std::set<std::uint32_t> gaveWay;
    std::map<std::string, int> answers;
    for (const libp::IPEndPoint& hoarder : hoarders) {
        receive(chunk(1, 0, 10, "x"), hoarder);
        ++answers[wire()];
        if (exchange.get_peers().at(hoarder.hash()).partial_bytes == 0)
            gaveWay.insert(hoarder.get_ipv4_addr());
    }
    EXPECT_EQ(answers, (std::map<std::string, int>{{"got1", 2}, {"got1.0", 6}}));
    EXPECT_EQ(gaveWay.size(), 2u);
}

TEST_F(Exchange, AnUploadInProgressIsNotGivenUpWhileAnAddressHoldsMoreThanIt)
{
    // Room for 40 chunks of all, 16 of an address and 10 of a peer.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 40 * Chunk;
    limits.partial_bytes_per_address = 16 * Chunk;
    limits.partial_bytes_per_peer = 10 * Chunk;
    const NetMessageBody upload(randomText(12'000));
    const auto sendUpload = [&](std::uint16_t from, std::uint16_t to) {
        for (std::uint16_t index = from; index < to; ++index)
            receive(chunk(1, index, upload.chunk_count(), upload.chunk(index)), Other);
    };
    sendUpload(0, 4);

    // Later, ten addresses hold two chunks each and one address sixteen, which fills the room.
    pass(1000);
    std::vector<libp::IPEndPoint> flooders;
    for (unsigned char host = 10; host < 20; ++host) {
        flooders.emplace_back(std::array<unsigned char, 4>{10, 9, host, 9}, 1);
        for (std::uint16_t index = 0; index < 2; ++index)
            receive(chunk(1, index, 4, "x"), flooders.back());
    }
    const libp::IPEndPoint crowded[] = {{{10, 9, 9, 1}, 1}, {{10, 9, 9, 1}, 2}};
    for (std::uint16_t index = 0; index < 8; ++index) {
        receive(chunk(1, index, 10, "x"), crowded[0]);
        receive(chunk(1, index, 9, "x"), crowded[1]);
    }
    ASSERT_EQ(exchange.buffered_bytes(), limits.buffered_bytes);

    // Each of the ten, holding less than the upload, adds a chunk: only the crowded address gives way.
    for (const libp::IPEndPoint& flooder : flooders)
        receive(chunk(1, 2, 4, "x"), flooder);
    for (const libp::IPEndPoint& flooder : flooders)
        EXPECT_EQ(exchange.get_peers().at(flooder.hash()).partial_bytes, 3 * Chunk);
    for (const libp::IPEndPoint& peer : crowded)
        EXPECT_EQ(exchange.get_peers().at(peer.hash()).partial_bytes, 0u);
    sendUpload(4, upload.chunk_count());
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_EQ(station.delivered[0].cast<std::string>(), randomText(12'000));
}

TEST_F(Exchange, AMessageTheHostRefusesIsLeftUnacknowledgedAndTakenOnItsResend)
{
    station.accepting = false;
    receive(whole(1));
    receive(third(2, 0));
    receive(third(2, 1));
    receive(third(2, 2));
    EXPECT_EQ(wire(), "got2.0 got2.1");
    EXPECT_TRUE(station.delivered.empty());

    station.accepting = true;
    receive(whole(1));
    receive(third(2, 2));
    EXPECT_EQ(wire(), "got1 got2");
    EXPECT_EQ(station.delivered.size(), 2u);
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, AForgedAcknowledgementProvesNoAddress)
{
    station.conf = {.connective = true, .resume_numbering = true};
    // A forged request, then the acknowledgement of its reply's first chunk, written without reading it:
    // index and chunk follow from the request, whatever the guess at the rest.
    receive(whole(7));
    send(randomText(100'000));
    signal(Signal::ChunkReceived, 7, 0);
    signal(Signal::MessageReceived, 7);
    EXPECT_FALSE(exchange.get_peers().at(Peer.hash()).proven);
    pass(10'000);
    EXPECT_EQ(wire(), "got7 7.0 7.0 7.0");
}

/// Settled peers: each asks, is answered and acknowledges the answer, as a client does.
class Table : public Exchange {
protected:
    void SetUp() override
    {
        station.conf = {.connective = true, .resume_numbering = true};
        station.conf.limits.unproven_bytes_per_second = 1 << 30;
    }

    /// Whether the request was answered.
    bool signIn(const libp::IPEndPoint& from)
    {
        const std::size_t before = station.delivered.size();
        receive(whole(1), from);
        if (station.delivered.size() == before)
            return false;
        send(2, from);
        acknowledge(Signal::MessageReceived, from);
        station.sent.clear();
        return true;
    }

    void keepAllAlive()
    {
        std::vector<libp::IPEndPoint> held;
        for (const auto& [key, peer] : exchange.get_peers())
            held.push_back(peer.endpoint);
        for (const libp::IPEndPoint& peer : held)
            receive(NetMessageHeader(Signal::KeepAlive).bytes(), peer);
    }

    std::size_t peersAt(unsigned char host) const
    {
        return std::ranges::count_if(exchange.get_peers(), [&](const auto& entry) {
            return entry.second.endpoint.get_ipv4_addr() == (0x0A0909'00u | host);
        });
    }

    static libp::IPEndPoint socketAt(unsigned char host, std::size_t number)
    {
        return {{10, 9, 9, host}, static_cast<unsigned short>(1000 + number)};
    }
};

TEST_F(Table, ProvenPeersOfOneAddressLeaveRoomForEveryoneElse)
{
    const NetContractLimits& limits = station.conf.limits;
    // More sockets at one address than the table holds, each settling and keeping alive.
    for (std::size_t number = 0; number <= limits.peers; ++number)
        signIn(socketAt(9, number));
    pass(5000);
    keepAllAlive();
    EXPECT_EQ(peersAt(9), limits.peers_per_address);

    EXPECT_TRUE(signIn(Other));
    EXPECT_TRUE(exchange.get_peers().contains(Other.hash()));
}

TEST_F(Table, WhenSettledPeersFillTheirShareTheMostCrowdedAddressGivesWay)
{
    auto& limits = station.conf.limits;
    limits.peers = 40;
    limits.peers_per_address = 8;
    limits.settled_peers = 30;
    // A household of three, then attackers that settle eight peers at each of five addresses.
    for (std::size_t member = 0; member < 3; ++member)
        ASSERT_TRUE(signIn(socketAt(1, member)));
    for (unsigned char host = 2; host <= 6; ++host) {
        for (std::size_t number = 0; number < 8; ++number)
            signIn(socketAt(host, number));
    }
    keepAllAlive();
    EXPECT_EQ(exchange.get_peers().size(), 30u);
    EXPECT_EQ(peersAt(1), 3u);

    // A new player comes in; an attacker's address, no longer the household, makes room for it.
    EXPECT_TRUE(signIn(Other));
    EXPECT_TRUE(exchange.get_peers().contains(Other.hash()));
    EXPECT_EQ(peersAt(1), 3u);
    for (unsigned char host = 2; host <= 6; ++host)
        EXPECT_LE(peersAt(host), 6u) << int(host);
    EXPECT_EQ(exchange.get_peers().size(), 30u);
}

TEST_F(Table, AnAnswerToAPeerThatWentTakesAPlaceAsAnUnknownSenderWould)
{
    station.conf.answers_only = true;
    station.conf.limits.peers_per_address = 4;
    for (std::size_t number = 0; number < 4; ++number)
        ASSERT_TRUE(signIn(socketAt(9, number)));
    // A fifth asked and was let go, and its answer comes now.
    send(2, socketAt(9, 4));
    EXPECT_EQ(wire(), "");
    EXPECT_EQ(peersAt(9), 4u);
    send(2, Other);
    EXPECT_EQ(wire(), "hello 1.0");
}

TEST_F(Exchange, ANewGameOnTheSamePortIsAnsweredHoweverSoonItStarts)
{
    // A game asks once and quits; another starts on the same port well within a second of the first.
    NetStation server;
    server.conf = {.connective = true, .resume_numbering = true, .answers_only = true};
    for (int game = 0; game < 2; ++game) {
        NetStation client;
        client.conf.connective = true;
        client.exchange.send(Peer, game, now);
        for (const auto& datagram : std::exchange(client.sent, {}))
            server.exchange.receive(Here, datagram.bytes, now);
        ASSERT_EQ(std::ssize(server.delivered), game + 1);
        server.exchange.send(Here, server.delivered.back(), now);
        for (const auto& datagram : std::exchange(server.sent, {}))
            client.exchange.receive(Peer, datagram.bytes, now);
        EXPECT_EQ(client.delivered.size(), 1u);
        now += 100;
    }
}

TEST(ExchangeUnderAttack, PeersOfAFewAddressesKeepEveryBoundAndLeaveNothingBehind)
{
    // Chunks, echoed and guessed acknowledgements, greetings, farewells and refusals from twelve ports at
    // each of four addresses, while replies and broadcasts go out.
    constexpr NetContractLimits Limits{.peers = 12,
                                       .newcomers_per_address = 3,
                                       .peers_per_address = 5,
                                       .settled_peers = 4,
                                       .buffered_bytes_per_peer = 40'000,
                                       .buffered_bytes = 120'000,
                                       .partial_bytes_per_peer = 8'000,
                                       .partial_bytes_per_address = 12'000,
                                       .unproven_bytes_per_second = 20'000};
    // Messages that a peer's bound holds and messages that it does not.
    const NetMessageBody bodies[] = {NetMessageBody(randomText(2000)), NetMessageBody(randomText(5000)),
                                     NetMessageBody(randomText(9000))};
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::minstd_rand random(seed);
        NetStation station;
        station.conf = {.connective = seed % 2 == 0, .resume_numbering = true, .answers_only = seed % 3 != 0};
        station.conf.limits = Limits;
        // Some with less room for all than the addresses' bounds add up to, which the most crowded gives up.
        if (seed % 3 == 1)
            station.conf.limits.buffered_bytes = 16'000;
        NetExchange& exchange = station.exchange;
        long long now = 0;
        for (int step = 0; step < 2500; ++step) {
            now += random() % 300;
            station.accepting = random() % 4 != 0;
            const libp::IPEndPoint from({10, 0, static_cast<unsigned char>(random() % 4), 1},
                                        static_cast<unsigned short>(1 + random() % 12));
            const auto lastChunk =
                std::ranges::find_if(station.sent.rbegin(), station.sent.rend(), [&](auto& sent) {
                    return sent.to == from && sent.header().type() == Type::Chunk;
                });
            switch (random() % 5) {
            case 0: exchange.receive(from, whole(1 + random() % 8), now); break;
            case 1: {
                // Most from three ports of one address, which so holds the most.
                const bool hoard = random() % 4 != 0;
                const libp::IPEndPoint sender =
                    hoard ? libp::IPEndPoint({10, 0, 0, 1}, static_cast<unsigned short>(1 + random() % 3))
                          : from;
                const NetMessageBody& body = bodies[hoard ? 1 : random() % 3];
                const auto index = static_cast<std::uint16_t>(random() % body.chunk_count());
                exchange.receive(sender,
                                 chunk(1 + random() % 8, index, body.chunk_count(), body.chunk(index)), now);
                break;
            }
            case 2:
                if (lastChunk != station.sent.rend()) {
                    const Signal kind = random() % 2 ? Signal::ChunkReceived : Signal::MessageReceived;
                    const std::string echoed = acknowledgement(kind, lastChunk->bytes);
                    exchange.receive(from, random() % 3 ? echoed : withNonce(echoed, {}), now);
                }
                break;
            case 3: {
                NetMessageHeader::Nonce nonce{};
                nonce[0] = static_cast<char>(random() % 3);
                exchange.receive(
                    from,
                    withNonce(std::string(NetMessageHeader(random() % 8 == 0
                                                               ? Signal::Disconnect
                                                               : Signal{std::uint8_t(1 + random() % 4)})
                                              .bytes()),
                              nonce),
                    now);
                break;
            }
            default:
                // A side that is not only answering opens records at will; the bounds are on those it is
                // sent.
                if (station.conf.answers_only || exchange.get_peers().contains(from.hash()))
                    exchange.send(random() % 4 ? from : libp::IPEndPoint(),
                                  randomText(random() % 2 ? 10 : 5000), now);
            }
            for (auto due = exchange.next_deadline(); due && *due <= now; due = exchange.next_deadline())
                exchange.update(*due);
            if (station.sent.size() > 1000)
                station.sent.erase(station.sent.begin(), station.sent.end() - 200);

            std::size_t buffered = 0;
            std::size_t settled = 0;
            std::map<std::uint32_t, std::pair<std::size_t, std::size_t>> ofAddress;
            for (const auto& [key, peer] : exchange.get_peers()) {
                buffered += peer.buffered_bytes;
                settled += peer.settled && peer.proven;
                auto& [peers, partial] = ofAddress[peer.endpoint.get_ipv4_addr()];
                ++peers;
                partial += peer.partial_bytes;
                ASSERT_LE(peer.partial_bytes, Limits.partial_bytes_per_peer);
            }
            ASSERT_EQ(buffered, exchange.buffered_bytes()) << "seed " << seed << " step " << step;
            ASSERT_LE(exchange.get_peers().size(), Limits.peers);
            ASSERT_LE(settled, Limits.settled_peers) << "seed " << seed << " step " << step;
            for (const auto& [address, held] : ofAddress) {
                ASSERT_LE(held.first, Limits.peers_per_address) << "seed " << seed << " step " << step;
                ASSERT_LE(held.second, Limits.partial_bytes_per_address);
            }
        }
        now += NetExchange::PlainTimeoutMs + 1;
        exchange.update(now);
        EXPECT_TRUE(exchange.get_peers().empty()) << "seed " << seed;
        EXPECT_EQ(exchange.buffered_bytes(), 0u) << "seed " << seed;
    }
}
