// Feeds the receive step datagrams from a few senders while time passes and replies pile up.

#include "support/NetStation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

constexpr NetContractLimits Limits{
    .peers = 4, .newcomers_per_address = 2, .buffered_bytes_per_peer = 16'000, .buffered_bytes = 32'000};
/// Each peer may have one message in flight that is exempt from the limits.
constexpr std::size_t MostBuffered = Limits.buffered_bytes + Limits.peers * 2048;

libp::IPEndPoint endpoint(unsigned short port)
{
    return {libp::IPEndPoint::Loopback, port};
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
    return std::string(header.bytes()) + input.ConsumeRandomLengthString(NetMessageBody::ChunkSize);
}

void checkLimits(const NetExchange& exchange)
{
    std::size_t ofPeers = 0;
    std::size_t newcomers = 0;
    for (const auto& [key, peer] : exchange.get_peers()) {
        ofPeers += peer.buffered_bytes;
        newcomers += !peer.settled;
    }
    // All senders share one address.
    if (exchange.get_peers().size() > Limits.peers || newcomers > Limits.newcomers_per_address ||
        ofPeers > MostBuffered || ofPeers != exchange.buffered_bytes())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    NetStation station;
    station.conf = {.connective = input.ConsumeBool(),
                    .broker_addr = input.ConsumeBool() ? endpoint(0) : libp::IPEndPoint(),
                    .relay = input.ConsumeBool(),
                    .resume_numbering = input.ConsumeBool(),
                    .limits = Limits};

    for (long long now = 0; input.remaining_bytes() > 0; now += input.ConsumeIntegral<std::uint8_t>() * 50) {
        const libp::IPEndPoint sender = endpoint(input.ConsumeIntegralInRange<std::uint8_t>(0, 7));
        station.exchange.receive(sender, nextDatagram(input), now);
        station.exchange.update(now);
        if (input.ConsumeBool() && station.exchange.get_peers().contains(sender.hash()))
            station.exchange.send(sender, "reply", now);
        checkLimits(station.exchange);
        station.sent.clear();
    }
    return 0;
}
