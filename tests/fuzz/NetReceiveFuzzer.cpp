// Feeds the receive step datagrams from a few senders at three addresses while time passes and replies pile
// up. Its random values come from a counter, so that an acknowledgement can echo one and prove its sender.

#include "support/NetStation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <map>

namespace {

constexpr NetContractLimits Limits{.peers = 6,
                                   .newcomers_per_address = 2,
                                   .peers_per_address = 3,
                                   .settled_peers = 4,
                                   .buffered_bytes_per_peer = 16'000,
                                   .buffered_bytes = 32'000,
                                   .partial_bytes_per_peer = 8'000,
                                   .partial_bytes_per_address = 12'000};
/// Each peer may have one message in flight that is exempt from the limits.
constexpr std::size_t MostBuffered = Limits.buffered_bytes + Limits.peers * 2048;

/// Eight ports over three addresses.
libp::IPEndPoint endpoint(unsigned short port)
{
    return {{127, 0, 0, static_cast<unsigned char>(1 + port % 3)}, port};
}

/// Raw bytes, or a header with small numbers, which gets past the first checks more often.
std::string nextDatagram(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return input.ConsumeRandomLengthString(NetMessageHeader::Size + NetMessageBody::ChunkSize);

    const auto small = [&](int most) { return input.ConsumeIntegralInRange<std::uint8_t>(0, most); };
    NetMessageHeader header;
    header.type(NetMessageType{small(22)});
    header.signal(NetMessageSignal{small(6)});
    header.msg_index(small(15));
    header.chunk_count(small(7));
    header.chunk_index(small(7));
    header.redirect_endpoint(endpoint(small(7)));
    NetMessageHeader::Nonce nonce{};
    nonce[0] = static_cast<char>(small(2));
    header.nonce(nonce);
    return std::string(header.bytes()) + input.ConsumeRandomLengthString(NetMessageBody::ChunkSize);
}

void checkLimits(const NetExchange& exchange)
{
    struct Held {
        std::size_t peers = 0;
        std::size_t newcomers = 0;
        std::size_t partial = 0;
    };
    std::map<std::uint32_t, Held> ofAddress;
    std::size_t ofPeers = 0;
    std::size_t settled = 0;
    for (const auto& [key, peer] : exchange.get_peers()) {
        ofPeers += peer.buffered_bytes;
        settled += peer.settled;
        Held& held = ofAddress[peer.endpoint.get_ipv4_addr()];
        ++held.peers;
        held.newcomers += !peer.settled;
        held.partial += peer.partial_bytes;
        if (peer.partial_bytes > Limits.partial_bytes_per_peer)
            std::abort();
    }
    for (const auto& [address, held] : ofAddress) {
        if (held.peers > Limits.peers_per_address || held.newcomers > Limits.newcomers_per_address ||
            held.partial > Limits.partial_bytes_per_address)
            std::abort();
    }
    if (exchange.get_peers().size() > Limits.peers || settled > Limits.settled_peers ||
        ofPeers > MostBuffered || ofPeers != exchange.buffered_bytes())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The random values are 1 and 2 in turn in the first byte, and zero elsewhere.
    unsigned drawn = 0;
    const auto counted = [&drawn](NetMessageHeader::Nonce& nonce) {
        nonce.fill(0);
        nonce[0] = static_cast<char>(1 + drawn++ % 2);
    };
    NetStation station;
    station.conf = {.connective = input.ConsumeBool(),
                    .broker_addr = input.ConsumeBool() ? endpoint(0) : libp::IPEndPoint(),
                    .relay = input.ConsumeBool(),
                    .answers_only = input.ConsumeBool(),
                    .limits = Limits,
                    .random = counted};

    for (long long now = 0; input.remaining_bytes() > 0; now += input.ConsumeIntegral<std::uint8_t>() * 50) {
        const libp::IPEndPoint sender = endpoint(input.ConsumeIntegralInRange<std::uint8_t>(0, 7));
        station.exchange.receive(sender, nextDatagram(input), now);
        // The sender may echo the cookie it was sent, as one that receives at its address does.
        for (const NetStation::Datagram& datagram : station.sent) {
            const NetMessageHeader header = datagram.header();
            if (datagram.to == sender && header.signal() == NetMessageSignal::Retry &&
                header.msg_index() != 0 && input.ConsumeBool()) {
                NetMessageHeader echo(NetMessageSignal::Hello, header.msg_index());
                echo.nonce(header.nonce());
                station.exchange.receive(sender, echo.bytes(), now);
                break;
            }
        }
        station.exchange.update(now);
        if (input.ConsumeBool() && station.exchange.get_peers().contains(sender.hash()))
            station.exchange.send(sender, "reply", now);
        checkLimits(station.exchange);
        station.sent.clear();
    }
    return 0;
}
