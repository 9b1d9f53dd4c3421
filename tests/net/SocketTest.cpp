/*
 * Exercises the IPv4 endpoint type, the UDP socket and the two senders built around it, using real
 * sockets on the loopback interface. Sockets bind to a port the system picks, so a test asks for
 * the local endpoint before it can send there. Datagrams that the socket's own send refuses, empty
 * or longer than its limit, come from a plain system socket instead. Many checks read without
 * blocking straight after a send, which works because loopback delivery is finished when the send
 * returns. The last tests cover release and shutdown, after which calls end in
 * NullSocketException.
 */
#include "foundation/buffers/shared_buf.h"
#include "net/socket/DatagramSender.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <future>

using namespace libp;
using namespace std::string_literals;

namespace {

// Port 0 lets the system choose a free port, so tests never collide over a fixed one.
const IPEndPoint AnyLoopbackPort(IPEndPoint::Loopback, 0);

}

TEST(IPEndPoint, HasATextAWireFormAndAKey)
{
    IPEndPoint endpoint;
    EXPECT_EQ(endpoint.hash(), 0);
    endpoint.init(NetAddressType::IPv4, "10.0.0.1", 8080);
    EXPECT_EQ(endpoint.make_str(true), "10.0.0.1:8080");
    EXPECT_EQ(endpoint.make_str(false), "10.0.0.1");
    EXPECT_EQ(endpoint.hash(), 0x901F'0100'000A);

    const shared_buf wire;
    EXPECT_EQ(endpoint.serialize(wire), 8);
    EXPECT_EQ(wire.make_str(), "\x64\x00\x90\x1F\x01\x00\x00\x0A"s);
    IPEndPoint read;
    read.deserialize(wire.get());
    EXPECT_EQ(read, IPEndPoint({10, 0, 0, 1}, 8080));
}

TEST(IPEndPoint, RefusesAllButIpv4)
{
    IPEndPoint empty;
    EXPECT_ERROR(empty.init(NetAddressType::IPv4, "ten", 1), "IPEndPoint::init() failed to parse address.");
    EXPECT_ERROR(empty.init(NetAddressType::None, "10.0.0.1", 1),
                 "IPEndPoint::init() only ipv4 is supported.");
    // Seven bytes are written out and the literal's terminator is the eighth, which makes up the
    // full wire size.
    EXPECT_ERROR(empty.deserialize("\x65\0\0\0\0\0\0"), "IPEndPoint::deserialize() only ipv4 is supported.");
    // This and the next check depend on the refused calls above having left the endpoint without a
    // type.
    EXPECT_ERROR(empty.make_str(true), "IPEndPoint::make_str() not initialized.");
    EXPECT_ERROR(empty.get_ipv4_port(), "IPEndPoint::get_ipv4_port() type is not ipv4.");
}

TEST(IPEndPoint, TextThatCannotBeReadLeavesTheEndpointAsItWas)
{
    // Cleared before the text was read, it would go on as 0.0.0.0 at the new port.
    IPEndPoint endpoint({10, 0, 0, 1}, 8080);
    // Port 9 differs from the 8080 already set, so a half-applied init would show in the text
    // compared below.
    for (const char* text : {"10.0.0.x", "", static_cast<const char*>(nullptr)})
        EXPECT_ERROR(endpoint.init(NetAddressType::IPv4, text, 9),
                     "IPEndPoint::init() failed to parse address.");
    EXPECT_EQ(endpoint.make_str(true), "10.0.0.1:8080");
}

TEST(UdpSocket, CarriesDatagramsUpToItsLimit)
{
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const IPEndPoint self = socket->local_endpoint();
    std::array<char, 4096> buffer{};
    // Starts from a valid endpoint, so that None afterwards proves the call cleared it when
    // nothing was waiting.
    IPEndPoint from = self;
    EXPECT_EQ(socket->receive_nonblock(from, buffer.data(), buffer.size()), 0);
    EXPECT_EQ(from.type(), NetAddressType::None);

    socket->send(self, buffer.data(), 1440);
    EXPECT_EQ(socket->receive(from, buffer.data(), buffer.size()), 1440);
    EXPECT_EQ(from, self);

    EXPECT_ERROR(socket->send(self, buffer.data(), 1441), "UdpSocket::send() length is greater than MTU.");
    EXPECT_ERROR(socket->send(self, buffer.data(), 0), "UdpSocket::send() length is not valid.");
    EXPECT_ERROR(socket->send({}, buffer.data(), 1), "UdpSocket::send() endpoint is not valid.");
    EXPECT_ERROR(socket->retain(), "UdpSocket::retain() is not supported.");
    // The port is still held by the open socket, so a second bind to it has to fail.
    EXPECT_ERROR(UdpSocket::create(self), "UdpSocket::bind() failed to bind.");
}

TEST(UdpSocket, ADatagramLongerThanTheLimitArrivesCutToIt)
{
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const IPEndPoint self = socket->local_endpoint();
    Descriptor other;
    other.reset(::socket(AF_INET, SOCK_DGRAM, 0));
    // 1440 bytes of 'a' and 560 of 'b' make 2000. The 'b's start exactly at the limit, so a single
    // one in the buffer would mean the cut came too late.
    const std::string sent = std::string(UdpSocket::Mtu, 'a') + std::string(560, 'b');
    // One copy for each of the two ways of receiving below.
    for (int copy = 0; copy < 2; ++copy)
        ASSERT_EQ(::sendto(other.get(), sent.data(), sent.size(), 0, &self.addr(), sizeof(sockaddr_in)),
                  2000);

    std::string buffer(4096, '\0');
    IPEndPoint from;
    ASSERT_TRUE(socket->wait(UdpSocket::Forever));
    EXPECT_EQ(socket->receive_nonblock(from, buffer.data(), 4096), UdpSocket::Mtu);
    EXPECT_EQ(socket->receive(from, buffer.data(), 4096), UdpSocket::Mtu);
    EXPECT_EQ(buffer.find('b'), std::string::npos);
}

TEST(UdpSocket, TakesWhatWaitsInFewCallsCutToTheLimitAndEmptyOnesWithoutSender)
{
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const IPEndPoint self = socket->local_endpoint();
    const auto other = UdpSocket::create(AnyLoopbackPort);
    Descriptor raw;
    raw.reset(::socket(AF_INET, SOCK_DGRAM, 0));
    // Three slots for four datagrams: the first call fills them all and the fourth datagram must
    // stay queued for the next.
    std::vector<UdpSocket::Incoming> room(3);
    EXPECT_EQ(socket->receive_each(room), 0U);

    other->send(self, "a", 1);
    ASSERT_EQ(::sendto(raw.get(), "", 0, 0, &self.addr(), sizeof(sockaddr_in)), 0);
    const std::string longer(2000, 'c');
    ASSERT_EQ(::sendto(raw.get(), longer.data(), longer.size(), 0, &self.addr(), sizeof(sockaddr_in)), 2000);
    other->send(self, "b", 1);

    ASSERT_EQ(socket->receive_each(room), 3U);
    EXPECT_EQ(std::string_view(room[0].bytes.data(), room[0].length), "a");
    EXPECT_EQ(room[0].from, other->local_endpoint());
    EXPECT_EQ(room[1].length, 0);
    EXPECT_EQ(room[1].from.type(), NetAddressType::None);
    EXPECT_EQ(std::string_view(room[2].bytes.data(), room[2].length), longer.substr(0, UdpSocket::Mtu));
    // With a span of one slot the call may take one datagram only, and it overwrites the "a" left
    // in that slot.
    ASSERT_EQ(socket->receive_each(std::span(room).first(1)), 1U);
    EXPECT_EQ(std::string_view(room[0].bytes.data(), room[0].length), "b");
    EXPECT_EQ(socket->receive_each(room), 0U);
}

// 50 datagrams of the limit are more than the system cuts in one call, so they go as single datagrams, many
// a call; to an endpoint that a socket cannot send to, none goes.
TEST(UdpSocket, ARunTooLongForTheSystemToCutGoesAsSingleDatagrams)
{
    const auto receiver = UdpSocket::create(AnyLoopbackPort);
    // All 71900 bytes (49 × 1440 + 1340) queue up before the first is read, and UDP silently drops
    // what does not fit the receive buffer.
    receiver->reserve_receive_buffer(1 << 20);
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    std::string run;
    // Each datagram has its own letter, so a lost or swapped one is noticed. The last is 100 bytes
    // shorter, as the end of a run may be.
    for (char letter = 'A'; letter < 'A' + 50; ++letter)
        run += std::string(UdpSocket::Mtu - (letter == 'A' + 49 ? 100 : 0), letter);
    EXPECT_EQ(socket->send_run(receiver->local_endpoint(), run, UdpSocket::Mtu), 50U);
    EXPECT_EQ(socket->send_run({}, run, UdpSocket::Mtu), 0U);

    for (std::size_t start = 0; start < run.size(); start += UdpSocket::Mtu) {
        std::string buffer(UdpSocket::Mtu, '\0');
        IPEndPoint from;
        buffer.resize(receiver->receive_nonblock(from, buffer.data(), UdpSocket::Mtu));
        ASSERT_EQ(buffer, run.substr(start, UdpSocket::Mtu)) << start / UdpSocket::Mtu;
    }
}

TEST(DatagramBatch, KeepsEveryDatagramsBoundsOrderAndDestination)
{
    const std::array sockets{UdpSocket::create(AnyLoopbackPort), UdpSocket::create(AnyLoopbackPort)};
    // Mixes equal lengths in a row, a shorter one after them, and changes of destination, the
    // places where a batch that joins neighbours could lose a boundary.
    std::vector<std::pair<int, std::string>> datagrams{{0, "aaa"}, {0, "bbb"}, {0, "c"}, {1, "d"},
                                                       {0, "ee"},  {1, "ff"},  {1, "ff"}};
    for (char letter = 'A'; letter <= 'z'; ++letter)
        datagrams.emplace_back(1, std::string(UdpSocket::Mtu, letter));
    datagrams.emplace_back(0, "g");

    DatagramBatch batch;
    for (const auto& [receiver, bytes] : datagrams) {
        batch.add(sockets[receiver]->local_endpoint(), bytes);
        // One that the socket refuses holds up none of the others.
        if (bytes == "d")
            batch.add({}, "for nobody");
    }
    // 7 + 58 + 1 datagrams and the one without a destination: 67.
    EXPECT_EQ(batch.count(), datagrams.size() + 1);
    // False reports the refused datagram, yet the batch is emptied and the rest have gone out.
    EXPECT_FALSE(batch.send(*sockets[0]));
    EXPECT_TRUE(batch.empty());

    for (const auto& [receiver, bytes] : datagrams) {
        std::string buffer(UdpSocket::Mtu, '\0');
        IPEndPoint from;
        buffer.resize(sockets[receiver]->receive(from, buffer.data(), UdpSocket::Mtu));
        ASSERT_EQ(buffer, bytes);
    }
}

TEST(DatagramSender, HasSentAllInOrderOnceFinishedAndWhenItGoes)
{
    const auto receiver = UdpSocket::create(AnyLoopbackPort);
    receiver->reserve_receive_buffer(1 << 20);
    const IPEndPoint to = receiver->local_endpoint();
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const auto nextIs = [&](const std::string& expected) {
        std::string buffer(UdpSocket::Mtu, '\0');
        IPEndPoint from;
        // Nothing is waited for: what was added has arrived.
        buffer.resize(receiver->receive_nonblock(from, buffer.data(), UdpSocket::Mtu));
        return buffer == expected;
    };

    {
        DatagramSender sender(*socket);
        // More than one hand-over, runs of one length among single datagrams.
        constexpr std::size_t Count = DatagramSender::HandOverCount + 16;
        // Indexes 0 to 2 of every seven send "100", giving three of equal length in a row; 3 to 6
        // send their own number, which exposes a wrong order.
        for (std::size_t index = 0; index < Count; ++index)
            sender.add(to, std::to_string(index % 7 < 3 ? 100 : index));
        // Has to return only after everything is sent, since the reads below do not wait.
        sender.finish();
        for (std::size_t index = 0; index < Count; ++index)
            ASSERT_TRUE(nextIs(std::to_string(index % 7 < 3 ? 100 : index))) << index;
        // With nothing queued the receive returns 0 and the buffer shrinks to empty, so this shows
        // that no extra datagram was sent.
        EXPECT_TRUE(nextIs(""));

        // No finish() follows: the destructor at the end of the scope has to send it.
        sender.add(to, "last");
    }
    EXPECT_TRUE(nextIs("last"));
}

TEST(UdpSocket, AnEmptyDatagramIsPassedOverAndNotTakenForAFailure)
{
    // recvfrom() returns 0 for it and leaves errno as it was, which may hold any earlier failure.
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const IPEndPoint self = socket->local_endpoint();
    Descriptor other;
    other.reset(::socket(AF_INET, SOCK_DGRAM, 0));
    const auto sendTo = [&](std::string_view bytes) {
        ASSERT_EQ(::sendto(other.get(), bytes.data(), bytes.size(), 0, &self.addr(), sizeof(sockaddr_in)),
                  std::ssize(bytes));
    };
    for (const std::string_view bytes : {"", "a", "", "b"})
        sendTo(bytes);

    IPEndPoint from;
    std::array<char, 8> buffer{};
    ASSERT_TRUE(socket->wait(UdpSocket::Forever));
    errno = EBADF;
    // The empty datagram is consumed but reported just like an empty queue, so 0 does not mean
    // nothing else waits: the next call gets "a".
    EXPECT_EQ(socket->receive_nonblock(from, buffer.data(), buffer.size()), 0);
    EXPECT_EQ(from.type(), NetAddressType::None);
    EXPECT_EQ(socket->receive_nonblock(from, buffer.data(), buffer.size()), 1);
    EXPECT_EQ(buffer[0], 'a');
    errno = EBADF;
    // The blocking call skips the second empty datagram itself and returns with "b".
    EXPECT_EQ(socket->receive(from, buffer.data(), buffer.size()), 1);
    EXPECT_EQ(buffer[0], 'b');
}

TEST(UdpSocket, ClosesAtItsLastReleaseAndOutlivesItForCallsUnderWay)
{
    auto socket = UdpSocket::create(AnyLoopbackPort);
    // Keeps the bare address, because the reset below gives up the only reference.
    UdpSocket* const shared = socket.get();
    socket.reset();

    // Whoever still holds it, as another thread may, finds it closed: it is freed only later.
    IPEndPoint from;
    char byte = 0;
    EXPECT_THROW(shared->receive_nonblock(from, &byte, 1), NullSocketException);
    EXPECT_ERROR(shared->release(), "UdpSocket::release() trying to release again.");
}

TEST(UdpSocket, ShuttingDownEndsEveryCallAlsoThoseThatWait)
{
    const auto socket = UdpSocket::create(AnyLoopbackPort);
    const IPEndPoint self = socket->local_endpoint();
    const auto receive = [&] {
        IPEndPoint from;
        char byte = 0;
        socket->receive(from, &byte, 1);
    };
    // Two waiters, because a shutdown that wakes just one thread would leave the other blocked,
    // and its future would hang the test on get().
    std::array waiters{std::async(std::launch::async, receive), std::async(std::launch::async, receive)};
    EXPECT_EQ(waiters[0].wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);

    socket->shutdown();
    // A second shutdown must do no harm.
    socket->shutdown();
    // get() rethrows in this thread what receive() threw in the waiting one.
    for (auto& waiter : waiters)
        EXPECT_THROW(waiter.get(), NullSocketException);
    EXPECT_THROW(socket->send(self, "x", 1), NullSocketException);
    EXPECT_THROW(socket->bind(self), NullSocketException);
    IPEndPoint from;
    char byte = 0;
    EXPECT_THROW(socket->receive_nonblock(from, &byte, 1), NullSocketException);
}
