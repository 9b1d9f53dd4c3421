#include "foundation/error.h"
#include "foundation/geometry/Point.h"
#include "foundation/values/DynamicList.h"
#include "support/NetStation.h"
#include "support/RandomText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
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

/// A message of one chunk that cannot be decoded: its length prefix claims 5 bytes of text, and its block
/// does not unpack. Its failure costs its sender little of what it may unpack, so that several in a row are
/// each counted as done, as far indexes would move the watermark if they were taken.
std::string undecodable(std::uint32_t message)
{
    return chunk(message, 0, 1, std::string("\x05\0\0\0\xff\xff", 6));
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
    case Signal::Hello: return header.nonce() == NetMessageHeader::Nonce{} ? "hello" : "echo";
    case Signal::Retry: return "retry";
    case Signal::KeepAlive: return "alive";
    case Signal::MessageReceived: return "got" + message;
    case Signal::ChunkReceived: return "got" + part;
    case Signal::Disconnect: return "bye";
    }
    return part;
}

/// The cookie of the latest `Retry` to `to` that answers a greeting, if one was sent.
std::optional<NetMessageHeader> lastRetry(const std::vector<NetStation::Datagram>& sent,
                                          const libp::IPEndPoint& to)
{
    for (auto datagram = sent.rbegin(); datagram != sent.rend(); ++datagram) {
        const NetMessageHeader header = datagram->header();
        if (datagram->to == to && header.signal() == Signal::Retry && header.type() == Type::Signal &&
            header.msg_index() != 0)
            return header;
    }
    return std::nullopt;
}

std::string hello(std::uint32_t ticket, const NetMessageHeader::Nonce& cookie = {})
{
    NetMessageHeader header(Signal::Hello, ticket);
    header.nonce(cookie);
    return std::string(header.bytes());
}

/// The other ends of the tests below behave as honest peers do: one that the exchange has not heard from
/// greets and echoes its cookie before anything else, and one that the exchange greets answers with a
/// cookie of its own. Every datagram that a test has them send then carries their conversation's value,
/// unless it carries a value already. `forge` sends a datagram as it is.
class Exchange : public testing::Test {
protected:
    void send(const libp::Dynamic& value, const libp::IPEndPoint& to = Peer)
    {
        exchange.send(to, value, now);
        answerGreeting(to);
    }
    void receive(std::string_view datagram, const libp::IPEndPoint& from = Peer)
    {
        if (!exchange.get_peers().contains(from.hash()))
            open(from);
        NetMessageHeader header = NetMessageHeader::read(datagram).value_or(NetMessageHeader());
        if (datagram.size() < NetMessageHeader::Size || header.nonce() != NetMessageHeader::Nonce{}) {
            forge(datagram, from);
            return;
        }
        header.nonce(secrets.at(from.hash()));
        forge(std::string(header.bytes()).append(datagram.substr(NetMessageHeader::Size)), from);
    }
    void forge(std::string_view datagram, const libp::IPEndPoint& from = Peer)
    {
        exchange.receive(from, datagram, now);
    }
    void signal(Signal kind, std::uint32_t message = 0, std::uint16_t index = 0)
    {
        receive(NetMessageHeader(kind, message, index).bytes());
    }

    /// Greets from `from` and echoes the cookie, as a peer that opens a conversation does. Leaves the wire
    /// as it was.
    void open(const libp::IPEndPoint& from = Peer, std::uint32_t ticket = 77)
    {
        const std::size_t before = station.sent.size();
        forge(hello(ticket), from);
        const auto retry = lastRetry(station.sent, from);
        ASSERT_TRUE(retry);
        station.sent.resize(before);
        forge(hello(ticket, retry->nonce()), from);
        secrets[from.hash()] = retry->nonce();
    }

    /// Answers the exchange's greeting of `to`, if it has just greeted, with a cookie.
    void answerGreeting(const libp::IPEndPoint& to)
    {
        if (station.sent.empty() || station.sent.back().to != to ||
            describe(station.sent.back().header()) != "hello")
            return;
        NetMessageHeader::Nonce cookie{};
        cookie.fill(static_cast<char>(0x40 + secrets.size()));
        NetMessageHeader retry(Signal::Retry, station.sent.back().header().msg_index());
        retry.nonce(cookie);
        secrets[to.hash()] = cookie;
        forge(retry.bytes(), to);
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
    /// The value of each conversation, by the peer's key.
    std::map<long long, NetMessageHeader::Nonce> secrets;
};

/// Carries what each of two stations sends to the other, at Here and at Peer, until neither sends more.
/// `lost` may drop any datagram on its way.
void converse(NetStation& here, NetStation& peer, long long time,
              const std::function<bool(const NetStation::Datagram&)>& lost = {})
{
    while (!here.sent.empty() || !peer.sent.empty()) {
        for (const auto& datagram : std::exchange(here.sent, {}))
            if (!lost || !lost(datagram))
                peer.exchange.receive(Here, datagram.bytes, time);
        for (const auto& datagram : std::exchange(peer.sent, {}))
            if (!lost || !lost(datagram))
                here.exchange.receive(Peer, datagram.bytes, time);
    }
}

} // namespace

TEST_F(Exchange, GreetsThenSendsFourMessagesAtATimeAndResendsOnlyWhatIsMissing)
{
    send(randomText(3000));
    for (int value = 2; value <= 5; ++value)
        send(value);
    EXPECT_EQ(station.sent.at(2).bytes, withNonce(third(1, 0), secrets.at(Peer.hash())));
    EXPECT_EQ(wire(), "hello echo 1.0 1.1 1.2 2.0 3.0 4.0");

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
    // Until the peer answers with the conversation's value, each pass echoes its cookie again.
    EXPECT_EQ(wire().substr(0, 41), "hello echo 1.0 2.0 3.0 4.0 echo 1.0 2.0 3");
    pass(1);
    EXPECT_EQ(wire(), "echo 5.0");
}

TEST_F(Exchange, AMessageWhoseAcknowledgementWasLostHoldsUpNoOther)
{
    std::array<NetStation, 2> ends;
    ends[0].exchange.send(Peer, 1, 0);
    converse(ends[0], ends[1], 0, [](const NetStation::Datagram& datagram) {
        return datagram.header().signal() == Signal::MessageReceived;
    });

    ends[0].exchange.send(Peer, 2, 10);
    converse(ends[0], ends[1], 10);
    ASSERT_EQ(ends[1].delivered.size(), 2u);
    EXPECT_EQ(ends[1].delivered[1].cast<int>(), 2);
}

TEST_F(Exchange, FailuresToEncodeOrSendSpoilNothingElse)
{
    // A new endpoint is greeted before the message is encoded; the conversation stays open.
    EXPECT_THROW(send(libp::Point<float>()), libp::error);
    EXPECT_EQ(wire(), "hello");
    EXPECT_EQ(exchange.get_peers().size(), 1u);
    station.socketWorks = false;
    send(randomText(3000));
    EXPECT_EQ(wire(), "hello echo 1.0");

    station.socketWorks = true;
    pass(1000);
    EXPECT_EQ(wire(), "echo 1.0 1.1 1.2");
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
    forge(withNonce(std::string(NetMessageHeader(Signal::Disconnect).bytes()), secrets.at(Peer.hash())));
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

TEST_F(Exchange, AHalfSentMessageGoesNineSecondsAfterItsLatestChunkThoughItsSenderOnlyKeepsAlive)
{
    // Were it dropped only at its sender's next chunk, a peer that goes on with keep-alives alone would hold
    // it for as long as it stays.
    station.conf.connective = true;
    receive(third(1, 0));
    for (int second = 0; second < 9; ++second) {
        pass(1000);
        signal(Signal::KeepAlive);
    }
    EXPECT_GT(exchange.buffered_bytes(), 0u);
    pass(1000);
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
    wire();
    receive(third(1, 1));
    EXPECT_EQ(wire(), "got1");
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

TEST_F(Exchange, AGameRestartedOnTheSamePortReplacesItsConversationOnlyOnceItHasEchoedItsCookie)
{
    open(Peer, 77);
    receive(whole(1));
    now += 2000; // well into the conversation, where no copy of its first greeting can still come
    send(randomText(3000));
    EXPECT_EQ(wire(), "got1 1.0 1.1 1.2");

    // A greeting without a cookie, such as anyone can forge, is answered, and the conversation goes on.
    forge(hello(78));
    const auto retry = lastRetry(station.sent, Peer);
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->msg_index(), 78u);
    EXPECT_EQ(wire(), "retry");
    receive(whole(2));
    signal(Signal::ChunkReceived, 1, 0);
    pass(1000);
    EXPECT_EQ(wire(), "got2 1.1 1.2");
    EXPECT_EQ(station.delivered.size(), 2u);

    // Its echo opens a new conversation: the old one's reply goes, and the numbering starts over.
    forge(hello(78, retry->nonce()));
    secrets[Peer.hash()] = retry->nonce();
    forge(hello(78, retry->nonce())); // a copy
    receive(whole(1));
    EXPECT_EQ(station.delivered.size(), 3u);
    pass(1000);
    EXPECT_EQ(wire(), "got1");
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, NoiseMakesNoPeer)
{
    for (const auto kind : {Signal::KeepAlive, Signal::MessageReceived, Signal::ChunkReceived,
                            Signal::Disconnect, Signal::Retry, Signal{7}})
        forge(NetMessageHeader(kind, 1).bytes());
    for (const auto& datagram :
         {whole(1).substr(0, 29), chunk(1, 0, 0, ""), chunk(1, 3, 3, ""), retyped(whole(1), Type{3}, Other),
          retyped(whole(1), Type::ChunkToBroker, Other), retyped(whole(1), Type::ChunkFromBroker, Other),
          hello(0), hello(5, NetMessageHeader::Nonce{1})})
        forge(datagram);
    EXPECT_EQ(wire(), "retry retry retry retry retry retry");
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
    EXPECT_EQ(wire(), "got1 1.0 2.0 3.0 4.0");
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes + 1000);

    pass(NetExchange::PlainTimeoutMs);
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
}

TEST_F(Exchange, ABrokerChangesOnlyTheTypeAndTheRelayField)
{
    station.conf.relay = true;
    const std::string hello(NetMessageHeader(Signal::Hello).bytes());
    forge(retyped(third(4, 1), Type::ChunkToBroker, Other));
    forge(retyped(hello, Type::SignalToBroker, Other));

    ASSERT_EQ(station.sent.size(), 2u);
    EXPECT_EQ(station.sent[0].to, Other);
    EXPECT_EQ(station.sent[0].bytes, retyped(third(4, 1), Type::ChunkFromBroker, Peer));
    EXPECT_EQ(station.sent[1].bytes, retyped(hello, Type::SignalFromBroker, Peer));
    EXPECT_TRUE(exchange.get_peers().empty());
}

TEST_F(Exchange, TalksThroughItsOwnBrokerAndBelievesNoOther)
{
    station.conf.broker_addr = Broker;
    // The peer greets and echoes its cookie through the broker.
    forge(retyped(hello(3), Type::SignalFromBroker, Peer), Broker);
    ASSERT_EQ(station.sent.size(), 1u);
    EXPECT_EQ(station.sent[0].to, Broker);
    EXPECT_EQ(station.sent[0].header().type(), Type::SignalToBroker);
    EXPECT_EQ(station.sent[0].header().redirect_endpoint(), Peer);
    const NetMessageHeader::Nonce cookie = station.sent[0].header().nonce();
    forge(retyped(hello(3, cookie), Type::SignalFromBroker, Peer), Other);
    EXPECT_TRUE(exchange.get_peers().empty());
    forge(retyped(hello(3, cookie), Type::SignalFromBroker, Peer), Broker);
    forge(retyped(withNonce(whole(1), cookie), Type::ChunkFromBroker, Peer), Broker);
    EXPECT_EQ(station.delivered.size(), 1u);

    station.sent.clear();
    send(7);
    EXPECT_EQ(station.sent.back().bytes, retyped(withNonce(whole(1), cookie), Type::ChunkToBroker, Peer));
    send(7, Broker);
    EXPECT_EQ(station.sent.back().bytes, withNonce(whole(1), secrets.at(Broker.hash())));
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
    // The greeting and the echo of its cookie take a step.
    EXPECT_EQ(deliveredAt, (std::vector<long long>{10, 10, 20'000}));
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
        open(flooder);
    ASSERT_EQ(exchange.get_peers().size(), 40u);

    receive(whole(1));
    EXPECT_EQ(station.delivered.size(), 1u);
    // Those still here greet again, and all keep asking to be kept.
    for (const Signal kind : {Signal::KeepAlive, Signal::Hello, Signal::KeepAlive}) {
        pass(5000);
        for (const libp::IPEndPoint& flooder : flooders) {
            if (!exchange.get_peers().contains(flooder.hash()))
                forge(NetMessageHeader(kind).bytes(), flooder);
            else if (kind == Signal::Hello)
                open(flooder, 78); // a new conversation
            else
                receive(NetMessageHeader(kind).bytes(), flooder);
        }
        signal(Signal::KeepAlive);
    }
    EXPECT_EQ(exchange.get_peers().size(), 1u);
    EXPECT_TRUE(exchange.get_peers().contains(Peer.hash()));
}

TEST_F(Exchange, AReplyToAPeerThatSaidFarewellIsDroppedByAContractThatOnlyAnswers)
{
    station.conf = {.connective = true, .answers_only = true};
    receive(whole(7));
    signal(Signal::Disconnect);
    wire();
    send(randomText(100'000));
    pass(20'000);
    EXPECT_EQ(wire(), "");
    EXPECT_TRUE(exchange.get_peers().empty());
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

TEST_F(Exchange, AMessageIsHandedOnWithWhatItHoldsDecoded)
{
    // A short text of many small values holds many times its length.
    constexpr int Count = 20'000;
    std::minstd_rand random(1);
    libp::DynamicList numbers;
    for (int number = 0; number < Count; ++number)
        numbers.push_back(libp::Dynamic(static_cast<int>(random() % 1000)));
    const NetMessageBody body{libp::Dynamic(std::move(numbers))};
    for (std::uint16_t index = 0; index < body.chunk_count(); ++index)
        receive(chunk(1, index, body.chunk_count(), body.chunk(index)));
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_GE(station.deliveredBytes.front(), Count * sizeof(libp::Dynamic));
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

TEST_F(Exchange, AnUploadInProgressIsNotGivenUpForMessagesThatStartAfterIt)
{
    // Room for 40 chunks of all, 16 of an address and 10 of a peer.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 40 * Chunk;
    limits.partial_bytes_per_address = 16 * Chunk;
    limits.partial_bytes_per_peer = 10 * Chunk;
    // Ten addresses hold two chunks each and one address sixteen, long enough that their senders have given
    // them up.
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
    pass(9000);

    // An upload begins, and then each of the ten sends most of a new message, which fills the room: what
    // gives way is old, and the upload, the address that holds the most by then, keeps what it has.
    const NetMessageBody upload(randomText(12'000));
    const auto sendUpload = [&](std::uint16_t from, std::uint16_t to) {
        for (std::uint16_t index = from; index < to; ++index)
            receive(chunk(1, index, upload.chunk_count(), upload.chunk(index)), Other);
    };
    sendUpload(0, 4);
    for (const libp::IPEndPoint& flooder : flooders) {
        for (std::uint16_t index = 0; index < 3; ++index)
            receive(chunk(2, index, 4, "x"), flooder);
    }
    for (const libp::IPEndPoint& flooder : flooders)
        EXPECT_EQ(exchange.get_peers().at(flooder.hash()).ingoing.at(2).chunks.size(), 3u);
    for (const libp::IPEndPoint& peer : crowded)
        EXPECT_EQ(exchange.get_peers().at(peer.hash()).partial_bytes, 0u);
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);
    sendUpload(4, upload.chunk_count());
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_EQ(station.delivered[0].cast<std::string>(), randomText(12'000));
}

TEST_F(Exchange, ManyAddressesThatHoldLessThanALongMessageGiveWayToItOnceTheirSendersHaveGivenUp)
{
    // Room for 65 chunks of all; 32 addresses hold two each, less than the upload will.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 65 * Chunk;
    std::vector<libp::IPEndPoint> hoarders;
    for (unsigned char host = 1; host <= 32; ++host) {
        hoarders.emplace_back(std::array<unsigned char, 4>{10, 9, host, 9}, 1);
        for (std::uint16_t index = 0; index < 2; ++index)
            receive(chunk(1, index, 3, "x"), hoarders.back());
    }
    ASSERT_EQ(exchange.buffered_bytes(), 64 * Chunk);
    pass(9000);

    // The upload goes through while the hoarders start new messages.
    const NetMessageBody upload(randomText(12'000));
    for (std::uint16_t index = 0; index < upload.chunk_count(); ++index) {
        receive(chunk(2, 0, 3, "x"), hoarders[index]);
        receive(chunk(1, index, upload.chunk_count(), upload.chunk(index)), Other);
    }
    ASSERT_EQ(station.delivered.size(), 1u);
    EXPECT_EQ(station.delivered[0].cast<std::string>(), randomText(12'000));
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);
}

TEST_F(Exchange, UploadsInProgressLeaveRoomForRepliesAndGiveWayAmongThemselvesByWhoHoldsMost)
{
    // Room for 64 chunks of all, 48 of them half-received, 20 of an address and 10 of a peer.
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 64 * Chunk;
    limits.partial_bytes = 48 * Chunk;
    limits.partial_bytes_per_address = 20 * Chunk;
    limits.partial_bytes_per_peer = 10 * Chunk;
    // Two peers at each of four addresses begin long messages, far more than the room, and none of them
    // has been on its way long enough to be given up.
    std::vector<libp::IPEndPoint> uploaders;
    for (unsigned char host = 1; host <= 4; ++host) {
        for (unsigned short port = 1; port <= 2; ++port)
            uploaders.emplace_back(std::array<unsigned char, 4>{10, 9, host, 9}, port);
    }
    const auto sendChunks = [&](std::uint32_t message, std::uint16_t count) {
        for (std::uint16_t index = 0; index < count; ++index) {
            for (const libp::IPEndPoint& uploader : uploaders)
                receive(chunk(message, index, 10, "x"), uploader);
        }
    };
    sendChunks(1, 8);
    EXPECT_EQ(exchange.buffered_bytes(), limits.partial_bytes);

    // Players are answered with replies of three chunks all the same.
    for (unsigned char host = 30; host < 34; ++host) {
        const libp::IPEndPoint player({10, 9, host, 9}, 1);
        receive(whole(1), player);
        station.sent.clear();
        send(randomText(3000), player);
        EXPECT_EQ(wire(), "1.0 1.1 1.2") << int(host);
    }
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);

    // Once the messages are old enough to have been given up, a long upload from another address takes the
    // place of two of them, each of an address that held the most when it gave way.
    pass(9000);
    const NetMessageBody upload(randomText(12'000));
    for (std::uint16_t index = 0; index < upload.chunk_count(); ++index)
        receive(chunk(1, index, upload.chunk_count(), upload.chunk(index)), Other);
    ASSERT_EQ(station.delivered.size(), 5u);
    EXPECT_EQ(station.delivered.back().cast<std::string>(), randomText(12'000));
    std::set<std::uint32_t> gaveWay;
    for (const libp::IPEndPoint& uploader : uploaders) {
        if (exchange.get_peers().at(uploader.hash()).partial_bytes == 0)
            gaveWay.insert(uploader.get_ipv4_addr());
    }
    EXPECT_EQ(gaveWay.size(), 2u);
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

/// Settled peers: each asks, is answered and acknowledges the answer, as a client does.
class Table : public Exchange {
protected:
    void SetUp() override
    {
        station.conf = {.connective = true};
        // Thousands sign in at one moment, far more than the budget of `Retry` pays for in a second.
        station.conf.limits.retry_bytes_per_second = 1 << 30;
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

TEST_F(Table, AnIdlePeerOfAFullAddressGivesWayToANewOneThere)
{
    station.conf.limits.peers_per_address = 4;
    for (std::size_t number = 0; number < 4; ++number)
        ASSERT_TRUE(signIn(socketAt(9, number)));
    // All keep alive for ten seconds, and all but the first ask again.
    for (int second = 0; second < 10; ++second) {
        pass(1000);
        keepAllAlive();
    }
    for (std::size_t number = 1; number < 4; ++number)
        receive(whole(2), socketAt(9, number));

    // The first, idle, gives way; those that asked just now do not.
    EXPECT_TRUE(signIn(socketAt(9, 4)));
    EXPECT_FALSE(exchange.get_peers().contains(socketAt(9, 0).hash()));
    EXPECT_FALSE(signIn(socketAt(9, 5)));
    EXPECT_EQ(peersAt(9), 4u);
}

TEST_F(Table, NewcomersThatHoldTheMostGiveWayToANewPlayerOfTheirAddress)
{
    station.conf.limits.newcomers_per_address = 4;
    // Sockets of one address open conversations, one after another, and each holds half of a message.
    std::size_t opened = 0;
    const auto flood = [&] {
        now += 10;
        receive(third(1, 0), socketAt(9, opened));
        receive(third(1, 1), socketAt(9, opened));
        ++opened;
    };
    for (int socket = 0; socket < 4; ++socket)
        flood();

    // A new player there opens its conversation, and more such sockets come before its request does.
    const libp::IPEndPoint player = socketAt(9, 50);
    open(player);
    for (int socket = 0; socket < 4; ++socket)
        flood();
    ASSERT_TRUE(exchange.get_peers().contains(player.hash()));
    const std::size_t before = station.delivered.size();
    receive(whole(1), player);
    EXPECT_EQ(station.delivered.size(), before + 1);
}

TEST_F(Table, QueuedRepliesCountWhatTheyHoldAndTheAddressThatHoldsMostGivesWay)
{
    auto& limits = station.conf.limits;
    limits.buffered_bytes = 256 << 10;
    // A small reply that waits for its acknowledgement is counted as it is held, which is little.
    ASSERT_TRUE(signIn(socketAt(9, 0)));
    send(randomText(100), socketAt(9, 0));
    const NetContractPeer& first = exchange.get_peers().at(socketAt(9, 0).hash());
    EXPECT_GE(first.buffered_bytes, first.outgoing.back().body.held_bytes());
    EXPECT_LT(first.buffered_bytes, 1024u);

    // 32 sockets of one address ask faster than they acknowledge, and their replies fill the room.
    for (std::size_t number = 1; number < 32; ++number)
        ASSERT_TRUE(signIn(socketAt(9, number)));
    for (int round = 0; round < 30; ++round) {
        for (std::size_t number = 0; number < 32; ++number)
            send(randomText(100), socketAt(9, number));
    }
    ASSERT_GT(exchange.buffered_bytes(), limits.buffered_bytes - 1024);

    // A player elsewhere, and another at that address, still have their long replies queued.
    for (const libp::IPEndPoint& player : {Other, socketAt(9, 99)}) {
        receive(whole(1), player);
        send(randomText(3000), player);
        EXPECT_EQ(exchange.get_peers().at(player.hash()).outgoing.size(), 1u);
    }
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);
}

TEST_F(Table, RepliesQueuedByAFloodGiveWayToPlayersWhileMoreAddressesHoldUploadsInProgress)
{
    constexpr std::size_t Chunk = NetMessageBody::ChunkSize + 128;
    // Sockets of one address ask faster than they acknowledge, and their small replies queue up.
    for (std::size_t number = 0; number < 4; ++number) {
        ASSERT_TRUE(signIn(socketAt(9, number)));
        for (int reply = 0; reply < 8; ++reply)
            send(randomText(100), socketAt(9, number));
    }
    const std::size_t flood = exchange.buffered_bytes();
    // More addresses than the few that are asked first have each begun an upload that holds more than
    // the flood; none of them can give anything up yet.
    std::vector<libp::IPEndPoint> uploaders;
    for (unsigned char host = 1; host <= 8; ++host) {
        uploaders.push_back(socketAt(host, 0));
        for (std::uint16_t index = 0; index * Chunk <= 2 * flood; ++index)
            receive(chunk(1, index, 60, "x"), uploaders.back());
    }
    // Players elsewhere wait for long downloads, each of which holds more than any socket of the flood.
    std::vector<libp::IPEndPoint> downloaders;
    for (unsigned char host = 30; host < 36; ++host) {
        downloaders.push_back(socketAt(host, 0));
        receive(whole(1), downloaders.back());
        send(randomText(8000), downloaders.back());
    }
    auto& limits = station.conf.limits;
    limits.buffered_bytes = exchange.buffered_bytes() + 16 * Chunk;
    std::map<long long, std::size_t> partials;
    for (const libp::IPEndPoint& uploader : uploaders)
        partials[uploader.hash()] = exchange.get_peers().at(uploader.hash()).partial_bytes;

    // Players of one address each have a long reply queued, which together hold more than the flood: the
    // flood gives way, and every upload keeps what it has.
    std::vector<libp::IPEndPoint> players;
    for (std::size_t number = 0; number < 8; ++number) {
        players.push_back(socketAt(20, number));
        receive(whole(1), players.back());
        station.sent.clear();
        send(randomText(3000), players.back());
        EXPECT_EQ(wire(), "1.0 1.1 1.2");
    }
    // The flood asks for more, and makes room for it itself: every player's reply stays.
    for (std::size_t number = 0; number < 4; ++number)
        send(randomText(100), socketAt(9, number));
    for (const auto& waiting : {players, downloaders}) {
        for (const libp::IPEndPoint& player : waiting)
            EXPECT_EQ(exchange.get_peers().at(player.hash()).outgoing.size(), 1u);
    }
    EXPECT_LE(exchange.buffered_bytes(), limits.buffered_bytes);
    std::size_t floodQueued = 0;
    for (std::size_t number = 0; number < 4; ++number)
        floodQueued += exchange.get_peers().at(socketAt(9, number).hash()).outgoing.size();
    EXPECT_LT(floodQueued, 32u);
    for (const libp::IPEndPoint& uploader : uploaders)
        EXPECT_EQ(exchange.get_peers().at(uploader.hash()).partial_bytes, partials[uploader.hash()]);
}

TEST_F(Table, APeerThatDoesNotTakeItsAnswersIsNotTakenUntilItDoes)
{
    station.conf.answers_only = true;
    ASSERT_TRUE(signIn(Other));
    // A socket asks again and again, and acknowledges none of its answers.
    const libp::IPEndPoint asker = socketAt(9, 0);
    std::uint32_t asked = 0;
    for (; asked < NetExchange::MaxAnswersAhead; ++asked) {
        receive(whole(asked + 1), asker);
        send(randomText(100), asker);
    }
    ASSERT_EQ(station.delivered.size(), 1 + NetExchange::MaxAnswersAhead);
    station.sent.clear();

    // Its next request is left as if it had not come: not unpacked, not handed on, not acknowledged.
    const std::uint64_t bodies = exchange.unpacked().bodies;
    receive(whole(asked + 1), asker);
    EXPECT_EQ(station.delivered.size(), 1 + NetExchange::MaxAnswersAhead);
    EXPECT_EQ(exchange.unpacked().bodies, bodies);
    EXPECT_EQ(wire(), "");
    // Anyone else is answered.
    receive(whole(2), Other);
    EXPECT_EQ(wire(), "got2");

    // Once it takes an answer, its request is taken when it is resent.
    receive(NetMessageHeader(Signal::MessageReceived, 1).bytes(), asker);
    station.sent.clear();
    receive(whole(asked + 1), asker);
    EXPECT_EQ(station.delivered.size(), 3 + NetExchange::MaxAnswersAhead);
    EXPECT_EQ(wire(), "got" + std::to_string(asked + 1));
}

TEST_F(Table, APeerThatAsksFasterThanItIsAnsweredIsTakenAsItIsAnswered)
{
    station.conf.answers_only = true;
    ASSERT_TRUE(signIn(Other));
    // A socket sends request after request without waiting for an answer, as no game does.
    const libp::IPEndPoint asker = socketAt(9, 0);
    std::uint32_t asked = 0;
    while (asked < NetExchange::MaxAwaitingAnswers)
        receive(whole(++asked), asker);
    ASSERT_EQ(station.delivered.size(), 1 + NetExchange::MaxAwaitingAnswers);
    station.sent.clear();

    // Its next one is left as if it had not come, until it is answered; anyone else is taken.
    const std::uint64_t bodies = exchange.unpacked().bodies;
    receive(whole(asked + 1), asker);
    EXPECT_EQ(exchange.unpacked().bodies, bodies);
    EXPECT_EQ(wire(), "");
    receive(whole(2), Other);
    EXPECT_EQ(wire(), "got2");
    send(2, asker);
    station.sent.clear();
    receive(whole(asked + 1), asker);
    EXPECT_EQ(wire(), "got" + std::to_string(asked + 1));

    // A request that is never answered, as one that the server drops, stops counting once the game would
    // have given up on it.
    receive(whole(asked + 2), asker);
    EXPECT_EQ(wire(), "");
    pass(NetExchange::AnswerWaitMs);
    station.sent.clear();
    receive(whole(asked + 2), asker);
    EXPECT_EQ(wire(), "got" + std::to_string(asked + 2));
}

TEST_F(Table, AnAnswerToAPeerThatWentTakesNoPlace)
{
    station.conf.answers_only = true;
    station.conf.limits.peers_per_address = 4;
    for (std::size_t number = 0; number < 4; ++number)
        ASSERT_TRUE(signIn(socketAt(9, number)));
    // A fifth asked and was let go, and its answer comes now.
    send(2, socketAt(9, 4));
    send(2, Other);
    EXPECT_EQ(wire(), "");
    EXPECT_EQ(exchange.get_peers().size(), 4u);
}

TEST_F(Exchange, ANewGameOnTheSamePortIsAnsweredHoweverSoonItStarts)
{
    // A game asks once and quits; another starts on the same port well within a second of the first.
    NetStation server;
    server.conf = {.connective = true, .answers_only = true};
    for (int game = 0; game < 2; ++game) {
        NetStation client;
        client.conf.connective = true;
        client.exchange.send(Peer, game, now);
        converse(client, server, now);
        ASSERT_EQ(std::ssize(server.delivered), game + 1);
        server.exchange.send(Here, server.delivered.back(), now);
        converse(client, server, now);
        EXPECT_EQ(client.delivered.size(), 1u);
        now += 100;
    }
}

TEST_F(Exchange, WhatASenderSendsBeforeItHasEchoedACookieIsAnsweredByACookieAndLeavesNothing)
{
    station.conf = {.connective = true, .answers_only = true};
    // Requests, a bomb that would unpack to 30 MB, greetings and keep-alives from a thousand forged
    // endpoints, and echoes of cookies that were sent elsewhere, or made up.
    libp::shared_buf zeros;
    zeros.print(std::string(30 << 20, '\0'));
    const NetMessageBody bomb{libp::Dynamic(zeros)};
    ASSERT_EQ(bomb.chunk_count(), 1);
    std::size_t received = 0;
    for (unsigned short port = 1; port <= 1000; ++port) {
        const libp::IPEndPoint forged({10, 9, static_cast<unsigned char>(port % 7), 9}, port);
        for (const std::string& datagram : {whole(1), chunk(2, 0, 1, bomb.bytes()), third(3, 0), hello(port),
                                            std::string(NetMessageHeader(Signal::KeepAlive).bytes())}) {
            forge(datagram, forged);
            ++received;
        }
        if (const auto retry = lastRetry(station.sent, Peer))
            forge(hello(retry->msg_index(), retry->nonce()), forged);
        forge(hello(port, NetMessageHeader::Nonce{static_cast<char>(port)}), forged);
        received += 2;
    }
    EXPECT_TRUE(exchange.get_peers().empty());
    EXPECT_TRUE(station.delivered.empty());
    EXPECT_EQ(exchange.buffered_bytes(), 0u);
    EXPECT_FALSE(exchange.next_deadline());
    // One datagram of 30 bytes for each, at most.
    EXPECT_LE(station.sent.size(), received);
    for (const NetStation::Datagram& datagram : station.sent) {
        EXPECT_EQ(datagram.bytes.size(), std::size_t{NetMessageHeader::Size});
        EXPECT_EQ(datagram.header().signal(), Signal::Retry);
    }

    // A cookie is good for its own span of time and the next, and only for its endpoint and number.
    wire();
    forge(hello(5));
    const NetMessageHeader::Nonce cookie = lastRetry(station.sent, Peer).value().nonce();
    forge(hello(5, cookie), Other);
    forge(hello(6, cookie));
    now += 2 * NetExchange::CookieSpanMs;
    forge(hello(5, cookie));
    EXPECT_TRUE(exchange.get_peers().empty());
    now -= NetExchange::CookieSpanMs;
    forge(hello(5, cookie));
    EXPECT_TRUE(exchange.get_peers().contains(Peer.hash()));
}

// Forged greetings and chunks from random addresses, a thousand a second for three seconds, ten times what
// the budget of `Retry` pays for: what goes back to the forged sources stays within the budget, and a
// greeter who comes once the flood is over has its cookie.
TEST_F(Exchange, RetriesToSendersThatHaveNotProvedThemselvesShareOneBudget)
{
    constexpr int Seconds = 3;
    constexpr std::size_t Budget = 100 * NetMessageHeader::Size;
    station.conf = {.connective = true, .answers_only = true};
    station.conf.limits.retry_bytes_per_second = Budget;
    std::minstd_rand random(3);
    const auto byte = [&random] { return static_cast<unsigned char>(random()); };
    std::size_t bytes = 0;
    for (int tenth = 0; tenth < 10 * Seconds; ++tenth) {
        for (int forged = 0; forged < 100; ++forged) {
            const libp::IPEndPoint from({10, byte(), byte(), byte()},
                                        static_cast<unsigned short>(1 + forged));
            forge(forged % 2 == 0 ? hello(1 + random() % 1000) : whole(1), from);
        }
        for (const auto& datagram : std::exchange(station.sent, {}))
            bytes += datagram.bytes.size();
        now += 100;
    }
    // Full at first, then refilled for the 2.9 seconds that the flood went on.
    EXPECT_GE(bytes, Seconds * Budget);
    EXPECT_LE(bytes, (Seconds + 1) * Budget);
    EXPECT_TRUE(exchange.get_peers().empty());

    now += 1000;
    forge(hello(5));
    EXPECT_TRUE(lastRetry(station.sent, Peer));
}

// Chunks and signals of no conversation from random forged addresses, ten times what the budget pays for,
// are echoed only from its upper half: a game that greets meanwhile, as a restarted one does, has its
// cookie every time, and all that goes back stays within the budget.
TEST_F(Exchange, AGreeterHasItsCookieWhileForgedSendersSpendTheBudget)
{
    constexpr int Seconds = 3;
    constexpr std::size_t Budget = 100 * NetMessageHeader::Size;
    station.conf = {.connective = true, .answers_only = true};
    station.conf.limits.retry_bytes_per_second = Budget;
    std::minstd_rand random(4);
    const auto byte = [&random] { return static_cast<unsigned char>(random()); };
    std::size_t bytes = 0;
    int cookies = 0;
    for (int tenth = 0; tenth < 10 * Seconds; ++tenth) {
        for (int forged = 0; forged < 100; ++forged) {
            const libp::IPEndPoint from({10, byte(), byte(), byte()},
                                        static_cast<unsigned short>(1 + forged));
            forge(forged % 2 == 0 ? whole(1) : NetMessageHeader(Signal::KeepAlive).bytes(), from);
        }
        forge(hello(static_cast<std::uint32_t>(1 + tenth)));
        cookies += lastRetry(station.sent, Peer) ? 1 : 0;
        for (const auto& datagram : std::exchange(station.sent, {}))
            bytes += datagram.bytes.size();
        now += 100;
    }
    EXPECT_EQ(cookies, 10 * Seconds);
    EXPECT_LE(bytes, (Seconds + 1) * Budget);
    EXPECT_TRUE(exchange.get_peers().empty());
}

namespace {

/// A budget of `Retry` for 100 a second, and a table of four proven addresses, each allowed four cookies of
/// the budget's last quarter and one more a second. A host is 10.0.1.`host`, and greets from a port
/// of its own each time.
class ProvenShare : public Exchange {
protected:
    static constexpr std::size_t Budget = 100 * NetMessageHeader::Size;
    static constexpr int Allowance = 4;

    void SetUp() override
    {
        station.conf = {.connective = true, .answers_only = true};
        NetContractLimits& limits = station.conf.limits;
        limits.retry_bytes_per_second = Budget;
        limits.peers = 4;
        limits.proven_retry_bytes = Allowance * NetMessageHeader::Size;
        limits.proven_retry_bytes_per_second = NetMessageHeader::Size;
    }

    libp::IPEndPoint at(unsigned char host) { return {{10, 0, 1, host}, ++port}; }

    /// Greetings from random forged addresses until one gets no cookie: the budget is down to its quarter.
    void flood()
    {
        std::minstd_rand random(5);
        const auto byte = [&random] { return static_cast<unsigned char>(random()); };
        for (int greeting = 0; greeting < 1000; ++greeting) {
            const libp::IPEndPoint from({11, byte(), byte(), byte()}, 1);
            forge(hello(1 + greeting), from);
            if (!lastRetry(station.sent, from))
                return;
        }
        FAIL() << "the flood had all the cookies it asked for";
    }

    bool cookieFor(const libp::IPEndPoint& greeter)
    {
        station.sent.clear();
        forge(hello(9), greeter);
        return lastRetry(station.sent, greeter).has_value();
    }

    unsigned short port = 0;
};

/// What happens before the flood: a host opens a conversation or only greets, or time passes.
struct Before {
    enum Kind { Open, Greet, Wait } kind;
    long long value;
};

struct ShareCase {
    const char* story;
    std::vector<Before> before;
    /// Of the host that greets during the flood.
    bool cookie;
};

class ProvenShares : public ProvenShare, public testing::WithParamInterface<ShareCase> {};

void PrintTo(const ShareCase& share, std::ostream* out)
{
    *out << share.story;
}

} // namespace

// A flood of greetings from random forged addresses spends the budget down to the quarter that is kept for
// addresses that have lately opened a conversation; then host 1 greets from a new port.
TEST_P(ProvenShares, KeepTheLastQuarterOfTheBudgetForAddressesThatLatelyProvedThemselves)
{
    using enum Before::Kind;
    for (const Before& step : GetParam().before) {
        ++now; // so that each proves itself later than the one before
        if (step.kind == Open)
            open(at(static_cast<unsigned char>(step.value)));
        else if (step.kind == Greet)
            forge(hello(3), at(static_cast<unsigned char>(step.value)));
        else
            now += step.value;
    }
    flood();
    EXPECT_EQ(cookieFor(at(1)), GetParam().cookie);
}

INSTANTIATE_TEST_SUITE_P(
    Host1, ProvenShares,
    testing::Values(
        ShareCase{"proved itself", {{Before::Open, 1}}, true},
        ShareCase{"proved itself nearly ten minutes ago",
                  {{Before::Open, 1}, {Before::Wait, NetExchange::ProvenMs - 10}},
                  true},
        ShareCase{"proved itself ten minutes ago",
                  {{Before::Open, 1}, {Before::Wait, NetExchange::ProvenMs}},
                  false},
        ShareCase{"only greeted", {{Before::Greet, 1}}, false},
        ShareCase{"proved itself, then four others only greeted",
                  {{Before::Open, 1},
                   {Before::Greet, 2},
                   {Before::Greet, 3},
                   {Before::Greet, 4},
                   {Before::Greet, 5}},
                  true},
        ShareCase{
            "proved itself first of five, and the table holds four",
            {{Before::Open, 1}, {Before::Open, 2}, {Before::Open, 3}, {Before::Open, 4}, {Before::Open, 5}},
            false},
        ShareCase{"proved itself first of five, and again after the second",
                  {{Before::Open, 1},
                   {Before::Open, 2},
                   {Before::Open, 1},
                   {Before::Open, 3},
                   {Before::Open, 4},
                   {Before::Open, 5}},
                  true}));

// Greetings from random ports of a proven address, during the flood, have only that address's allowance:
// another proven address still has its cookie, and a second later the forged one has one more.
TEST_F(ProvenShare, AForgerOfAProvenAddressSpendsOnlyTheAllowanceOfThatAddress)
{
    open(at(1));
    open(at(2));
    flood();
    const auto cookiesForHost1 = [this] {
        int cookies = 0;
        for (int greeting = 0; greeting < 100; ++greeting)
            cookies += cookieFor(at(1)) ? 1 : 0;
        return cookies;
    };
    EXPECT_EQ(cookiesForHost1(), Allowance);
    EXPECT_TRUE(cookieFor(at(2)));
    now += 1000;
    flood();
    EXPECT_EQ(cookiesForHost1(), 1);
}

TEST_F(Exchange, NothingThatLacksTheValueOfAConversationTouchesIt)
{
    station.conf = {.connective = true, .answers_only = true};
    receive(whole(1));
    now += 2000; // well into the conversation, where no copy of its first greeting can still come
    send(randomText(3000));
    EXPECT_EQ(wire(), "got1 1.0 1.1 1.2");

    // All that a forger of the peer's endpoint, who sees nothing, can send: a greeting, far indexes with a
    // body that does not decode, the acknowledgements that the reply expects, and a farewell.
    const NetMessageHeader::Nonce guess{7, 7, 7};
    forge(hello(1));
    forge(hello(1, guess));
    for (std::uint32_t index = 0xFFFFFFFC; index != 0; ++index)
        forge(undecodable(index));
    forge(withNonce(undecodable(2), guess));
    for (const Signal kind :
         {Signal::ChunkReceived, Signal::MessageReceived, Signal::KeepAlive, Signal::Disconnect})
        forge(NetMessageHeader(kind, 1).bytes());
    forge(withNonce(std::string(NetMessageHeader(Signal::MessageReceived, 1).bytes()), guess));
    EXPECT_TRUE(exchange.get_peers().contains(Peer.hash()));
    EXPECT_TRUE(station.dropped.empty());
    wire();

    // The reply is still under way, and the peer's next request is taken.
    pass(1000);
    EXPECT_EQ(wire(), "1.0 1.1 1.2");
    receive(whole(2));
    EXPECT_EQ(station.delivered.size(), 2u);
    signal(Signal::MessageReceived, 1);
    EXPECT_EQ(exchange.buffered_bytes(), 0u);

    // Even with the value, an index is taken only within a window above the watermark.
    wire();
    receive(whole(2 + NetExchange::IndexWindow + 1));
    EXPECT_EQ(wire(), "");
    receive(whole(2 + NetExchange::IndexWindow));
    EXPECT_EQ(wire(), "got" + std::to_string(2 + NetExchange::IndexWindow));
    EXPECT_EQ(station.delivered.size(), 3u);
}

TEST_F(Exchange, AGreetersRecordOfItsPeerHoldsTheSameWay)
{
    station.conf.connective = true;
    send(randomText(3000));
    EXPECT_EQ(wire(), "hello echo 1.0 1.1 1.2");
    receive(whole(1));
    EXPECT_EQ(wire(), "got1");

    // From the peer's endpoint, without its value: a greeting, a cookie for this side's number, far
    // indexes, acknowledgements and a farewell.
    forge(hello(9));
    NetMessageHeader retry(Signal::Retry, exchange.get_peers().at(Peer.hash()).ticket);
    retry.nonce({1, 2, 3});
    forge(retry.bytes());
    for (std::uint32_t index = 0xFFFFFFFC; index != 0; ++index)
        forge(undecodable(index));
    for (const Signal kind : {Signal::MessageReceived, Signal::Disconnect})
        forge(NetMessageHeader(kind, 1).bytes());
    receive(whole(NetExchange::IndexWindow + 2));
    EXPECT_EQ(wire(), "retry retry retry retry retry retry");
    EXPECT_TRUE(station.dropped.empty());

    pass(1000);
    EXPECT_EQ(wire(), "1.0 1.1 1.2");
    EXPECT_EQ(station.sent.empty(), true);
    receive(whole(2));
    EXPECT_EQ(station.delivered.size(), 2u);
}

TEST_F(Exchange, ASignalOfNoKnownKindIsIgnoredAlsoWithTheConversationsValue)
{
    // Until the greeter hears from its peer in the conversation, each pass echoes the cookie again.
    station.conf.connective = true;
    send(randomText(3000));
    EXPECT_EQ(wire(), "hello echo 1.0 1.1 1.2");
    for (const int kind : {0, 7, 255})
        signal(Signal{static_cast<std::uint8_t>(kind)}, 1);
    pass(1000);
    EXPECT_EQ(wire(), "echo 1.0 1.1 1.2");

    signal(Signal::ChunkReceived, 1, 0);
    pass(1000);
    EXPECT_EQ(wire(), "1.1 1.2");
}

TEST_F(Exchange, ARestartedPeerThatForgotTheConversationIsGreetedAgainAndNothingIsTakenForACopy)
{
    station.conf.connective = true;
    int asked = 0;
    for (int life = 0; life < 3; ++life) {
        NetStation server;
        server.conf = {.connective = true, .answers_only = true};
        for (int request = 0; request < 6; ++request) {
            exchange.send(Peer, ++asked, now);
            converse(station, server, now);
            ASSERT_EQ(std::ssize(server.delivered), request + 1);
            server.exchange.send(Here, server.delivered.at(request), now);
            converse(station, server, now);
            ASSERT_EQ(std::ssize(station.delivered), asked);
        }
        now += NetExchange::StaleRetryMs;
    }
}

TEST_F(Exchange, TwoSidesThatGreetEachOtherAtOnceAgreeOnOneConversation)
{
    std::array<NetStation, 2> ends;
    ends[0].exchange.send(Peer, 1, 0);
    ends[1].exchange.send(Here, 2, 0);
    converse(ends[0], ends[1], 0);
    converse(ends[0], ends[1], 1000);
    ASSERT_EQ(ends[0].delivered.size(), 1u);
    ASSERT_EQ(ends[1].delivered.size(), 1u);
    EXPECT_EQ(ends[0].delivered[0].cast<int>(), 2);
    EXPECT_EQ(ends[1].delivered[0].cast<int>(), 1);
}

// Returning players, each with a maze: the reply to the sign-in takes two chunks. Three datagrams in ten
// are lost each way, independently. Each player is answered within the nine seconds that the game waits
// for a reply.
TEST(ExchangeOverALossyLine, FortyReturningPlayersSignInAtThreeInTenLostEachWay)
{
    constexpr int Players = 40;
    constexpr long long ReplyWithinMs = 9000;
    const std::string maze = randomText(2500);
    ASSERT_EQ(NetMessageBody(maze).chunk_count(), 2);
    std::mt19937 random(35);
    std::bernoulli_distribution lost(0.3);
    NetStation server;
    server.conf = {.connective = true, .answers_only = true};
    std::vector<std::unique_ptr<NetStation>> players;
    for (int player = 0; player < Players; ++player) {
        players.push_back(std::make_unique<NetStation>());
        players.back()->conf.connective = true;
        players.back()->exchange.send(Peer, "sign me in", 0);
    }
    const auto at = [](int player) {
        return libp::IPEndPoint({10, 1, static_cast<unsigned char>(player), 1}, 4000);
    };
    int signedIn = 0;
    for (long long time = 0; time <= ReplyWithinMs; time += 10) {
        for (int player = 0; player < Players; ++player) {
            NetStation& game = *players[player];
            game.exchange.update(time);
            for (const auto& datagram : std::exchange(game.sent, {})) {
                if (lost(random))
                    continue;
                server.exchange.receive(at(player), datagram.bytes, time);
                if (!server.delivered.empty()) {
                    server.delivered.clear();
                    server.exchange.send(at(player), maze, time);
                }
            }
        }
        server.exchange.update(time);
        for (const auto& datagram : std::exchange(server.sent, {})) {
            const auto player = std::ranges::find_if(players.begin(), players.end(), [&](const auto& game) {
                return datagram.to == at(static_cast<int>(&game - players.data()));
            });
            if (player != players.end() && !lost(random))
                (*player)->exchange.receive(Peer, datagram.bytes, time);
        }
    }
    for (const auto& game : players)
        signedIn += game->delivered.size() == 1 && game->delivered[0].cast<std::string>() == maze;
    EXPECT_EQ(signedIn, Players);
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
                                       .partial_bytes_per_address = 12'000};
    // Messages that a peer's bound holds and messages that it does not.
    const NetMessageBody bodies[] = {NetMessageBody(randomText(2000)), NetMessageBody(randomText(5000)),
                                     NetMessageBody(randomText(9000))};
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::minstd_rand random(seed);
        NetStation station;
        station.conf = {.connective = seed % 2 == 0, .answers_only = seed % 3 != 0};
        station.conf.limits = Limits;
        // Some with less room for all than the addresses' bounds add up to, which the most crowded gives up.
        if (seed % 3 == 1)
            station.conf.limits.buffered_bytes = 16'000;
        NetExchange& exchange = station.exchange;
        long long now = 0;
        // Most datagrams carry the value of their sender's conversation, once it has echoed a cookie.
        std::map<long long, NetMessageHeader::Nonce> secrets;
        const auto stamped = [&](const std::string& datagram, const libp::IPEndPoint& from) {
            const auto secret = secrets.find(from.hash());
            return secret == secrets.end() || random() % 6 == 0 ? datagram
                                                                : withNonce(datagram, secret->second);
        };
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
            case 0: exchange.receive(from, stamped(whole(1 + random() % 8), from), now); break;
            case 1: {
                // Most from three ports of one address, which so holds the most.
                const bool hoard = random() % 4 != 0;
                const libp::IPEndPoint sender =
                    hoard ? libp::IPEndPoint({10, 0, 0, 1}, static_cast<unsigned short>(1 + random() % 3))
                          : from;
                const NetMessageBody& body = bodies[hoard ? 1 : random() % 3];
                const auto index = static_cast<std::uint16_t>(random() % body.chunk_count());
                exchange.receive(
                    sender,
                    stamped(chunk(1 + random() % 8, index, body.chunk_count(), body.chunk(index)), sender),
                    now);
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
                const Signal kind =
                    random() % 8 == 0 ? Signal::Disconnect : Signal{std::uint8_t(1 + random() % 4)};
                if (kind != Signal::Hello) {
                    exchange.receive(from, stamped(std::string(NetMessageHeader(kind).bytes()), from), now);
                    break;
                }
                // A greeting, and most often the echo of its cookie.
                const auto ticket = static_cast<std::uint32_t>(1 + random() % 3);
                exchange.receive(from, hello(ticket), now);
                const auto retry = lastRetry(station.sent, from);
                if (retry && random() % 4 != 0) {
                    exchange.receive(from, hello(ticket, retry->nonce()), now);
                    secrets[from.hash()] = retry->nonce();
                }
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
                settled += peer.settled;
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
