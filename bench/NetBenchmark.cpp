// The message layer on loopback: its cost when idle, its round trip beside ENet's reliable one, and whether
// quiet peers slow it down. Both libraries bounce a message between two threads that block while they wait.

#include "net/NetContract.h"
#include "support/RandomText.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <semaphore>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t TripsPerRound = 300;
constexpr int Rounds = 15;
const libp::IPEndPoint AnyLoopbackPort(libp::IPEndPoint::Loopback, 0);

// Takes a copy to sort, so the caller's values keep their order. They must not be empty. An even
// count gives the upper of the two middle values: 300 laps give index 150, and 15 rounds give
// index 7.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Times one round of trips.
class Laps {
public:
    /// Notes the end of a trip; true while more are wanted.
    bool another()
    {
        const auto now = Clock::now();
        // The end of one lap is the start of the next, so no time falls between laps. The exchange
        // stores the new start and hands back the old one.
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(now - std::exchange(last, now)).count());
        return microseconds.size() < TripsPerRound;
    }

    double typical() const { return median(microseconds); }

private:
    Clock::time_point last = Clock::now();
    std::vector<double> microseconds;
};

class ContractPair {
public:
    double roundTrip(const std::string& text)
    {
        // A fresh Laps starts its clock as it is made. This has to come before the send, as from
        // then on the client's callback writes to the laps.
        laps = {};
        client->send(server->local_endpoint(), text);
        // Waits for finishTrip to release after the last lap. The semaphore also makes the
        // callback's writes to the laps visible here before they are read.
        finished.acquire();
        return laps.typical();
    }

    /// Each sends a message and says no more; the server keeps it for twelve seconds.
    void addQuietPeers(int count)
    {
        NetMessageHeader header;
        header.type(NetMessageType::Chunk);
        header.msg_index(1);
        header.chunk_count(1);
        const std::string message = std::string(header.bytes()).append(NetMessageBody(1).bytes());
        while (count > 0) {
            const auto socket = libp::UdpSocket::create(AnyLoopbackPort);
            // A port can come round twice. An endpoint that the server already knows is passed
            // over without being counted, or one peer would stand for two.
            if (server->is_connected(socket->local_endpoint()))
                continue;
            socket->send(server->local_endpoint(), message.data(), static_cast<int>(message.size()));
            // Waits until the server has taken this peer in before the next one sends, so that
            // thousands of datagrams don't pile up at its socket.
            while (!server->is_connected(socket->local_endpoint()))
                std::this_thread::yield();
            --count;
        }
    }

private:
    static void bounce(NetContractResponse response)
    {
        response.contract->send(response.sender, std::move(response.payload));
    }

    // The client's callback. It sends the message off again until the laps are complete; the last
    // one is not bounced, so nothing is left in flight when roundTrip returns.
    void finishTrip(NetContractResponse response)
    {
        if (laps.another())
            bounce(std::move(response));
        else
            finished.release();
    }

    static libp::counted_ptr<NetContract> open(std::function<void(NetContractResponse)> callback)
    {
        NetContractConf conf{
            .connective = true, .bind_addr = AnyLoopbackPort, .message_callback = std::move(callback)};
        // Trips back to back unpack far more than a player's messages.
        conf.limits.unpacked_bytes_per_second = std::size_t{1} << 40;
        return NetContract::create(std::move(conf));
    }

    // Members are destroyed in reverse order, so the laps and the semaphore outlive the contracts
    // whose callback uses them.
    Laps laps;
    std::binary_semaphore finished{0};
    libp::counted_ptr<NetContract> server = open(bounce);
    libp::counted_ptr<NetContract> client = open(std::bind_front(&ContractPair::finishTrip, this));
};

class EnetPair {
public:
    EnetPair()
    {
        // This only begins the handshake; servicing the client in waitFor completes it. The
        // server's side is answered by serverThread, which is running before this body starts.
        peer = enet_host_connect(client.get(), &server->address, 1, 0);
        waitFor(ENET_EVENT_TYPE_CONNECT);
    }

    double roundTrip(const std::string& text)
    {
        Laps laps;
        do {
            // The packet is queued here and goes out when waitFor services the host. ENet frees a
            // packet that it has sent, but a received one belongs to the receiver, hence the
            // destroy below.
            enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
            enet_packet_destroy(waitFor(ENET_EVENT_TYPE_RECEIVE).packet);
        } while (laps.another());
        return laps.typical();
    }

private:
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
    static constexpr int WaitMs = 100;

    static Host open()
    {
        // The port stays zero, so the system picks a free one for each host.
        const ENetAddress address{.host = AnyLoopbackPort.addr_v4().sin_addr.s_addr};
        return {enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy};
    }

    ENetEvent waitFor(ENetEventType type)
    {
        ENetEvent event{};
        // A wait that runs out leaves the event without a type, and the loop goes on. Events of
        // other types are passed over.
        while (event.type != type)
            enet_host_service(client.get(), &event, WaitMs);
        return event;
    }

    void echo(const std::stop_token& stop)
    {
        // The stop request is looked at between waits, so an idle thread notices it within about
        // 100 ms.
        for (ENetEvent event{}; !stop.stop_requested();) {
            // The received packet itself is sent back, which hands it over to ENet again, so it
            // must not be destroyed here.
            if (enet_host_service(server.get(), &event, WaitMs) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_peer_send(event.peer, 0, event.packet);
        }
    }

    Host server = open();
    Host client = open();
    ENetPeer* peer = nullptr;
    // Declared last, so that both hosts exist when the thread starts, and it is stopped and joined
    // before they are destroyed.
    std::jthread serverThread{std::bind_front(&EnetPair::echo, this)};
};

/// Takes turns, so that a busy spell of the machine hits both alike.
template <typename Measured, typename Reference>
void compare(const char* title, Measured& measured, const char* referenceName, Reference& reference,
             std::size_t bytes)
{
    const std::string text = randomText(bytes);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < Rounds; ++round) {
        ours.push_back(measured.roundTrip(text));
        theirs.push_back(reference.roundTrip(text));
    }
    // Each figure is the median of 15 rounds, which are themselves medians of 300 trips. A ratio
    // above 1 means that the measured side is slower: 30 us against 20 us prints 1.50.
    std::printf("%-32s %7.1f us   %-10s %7.1f us   ratio %.2f\n", title, median(ours), referenceName,
                median(theirs), median(ours) / median(theirs));
}

void measureIdle()
{
    constexpr std::chrono::seconds Span{3};
    ContractPair pair;
    // A round of trips connects the pair before the clock starts, so that the handshake is not
    // counted as idle cost.
    pair.roundTrip("connect");

    // Counts the processor time of the whole process, the contracts' threads included, not the
    // time that passes. 0.03 seconds of work in the span of 3 prints as 1 %.
    const std::clock_t start = std::clock();
    std::this_thread::sleep_for(Span);
    const double busySeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("%-32s %7.3f %% of a core (aim: under 1 %%)\n", "two idle, connected contracts",
                100 * busySeconds / Span.count());
}

} // namespace

int main()
{
    measureIdle();

    // Must come before EnetPair, whose members create ENet hosts.
    enet_initialize();
    ContractPair contracts;
    EnetPair enet;
    compare("round trip, 200 bytes", contracts, "ENet", enet, 200);
    compare("round trip, 20 KB", contracts, "ENet", enet, 20'000);

    ContractPair crowded;
    crowded.addQuietPeers(5000);
    // The reference is the uncrowded pair of the same library, so the ratio shows what the quiet
    // peers cost.
    compare("200 bytes, 5,000 quiet peers", crowded, "with none", contracts, 200);
}
