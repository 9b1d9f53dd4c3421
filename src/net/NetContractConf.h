#pragma once

#include "net/NetContractResponse.h"
#include "net/wire/NetMessageHeader.h"

#include <cstddef>
#include <functional>

/// What peers can make a contract hold and do. Whatever exceeds a limit is dropped as if the network had lost
/// it. Each is fitted to the game's largest message with room to spare: a replay of at most 2 MiB with its
/// maze.
struct NetContractLimits {
    /// With this many peers, unknown senders are ignored, unless a newcomer can give way: a peer that has
    /// not yet sent a whole message. Only a sender that has echoed a cookie gets a record at all. So many
    /// addresses that have opened a conversation are remembered for their share of the budget of `Retry`.
    std::size_t peers = 16'384;
    /// Newcomers at one address. A game is one until its first request has come whole.
    std::size_t newcomers_per_address = 32;
    /// Peers at one address, newcomers or not: a large NAT's players, with room to spare. Past it a newcomer
    /// of the address gives way to the next, else a peer that has sent no whole message for ten seconds, and
    /// otherwise the address gets no more.
    std::size_t peers_per_address = 1024;
    /// Peers that are no longer newcomers. The rest of the table is kept for newcomers, so that one can
    /// always come in however many others have settled; when one more settles, the address with the most
    /// settled peers gives up its oldest. Below `peers`.
    std::size_t settled_peers = 14'336;
    /// Bytes of half-received and not yet acknowledged messages as they are held, for one peer and for all
    /// together. A message of one chunk that need not wait is exempt, so that ordinary traffic gets past a
    /// flood. When the room of all is short, the address that holds the most, and of it the peer that holds
    /// the most, gives way.
    std::size_t buffered_bytes_per_peer = 8 << 20;
    std::size_t buffered_bytes = 64 << 20;
    /// Of those, the half-received messages of one peer, of all the peers at one IPv4 address, and of all
    /// together: a few senders cannot keep the rest from sending long messages. A peer's bound holds the
    /// largest message that the server takes, 3 MiB of text that does not compress. The bound of all lies
    /// below `buffered_bytes`, so that replies have room however many uploads are in progress; when it is
    /// short, the address that holds the most of it, and of it the peer that holds the most, gives way.
    std::size_t partial_bytes_per_peer = 4 << 20;
    std::size_t partial_bytes_per_address = 16 << 20;
    std::size_t partial_bytes = 48 << 20;
    /// A received message's text once it is decompressed.
    int text_bytes = 8 << 20;
    /// A body whose length prefix claims more than this many times its block's length is refused before it
    /// is decompressed. The game's messages stay below 3.
    int compression_ratio = 32;
    /// All the binary values of a received message once unpacked.
    long long binary_bytes = 4 << 20;
    /// What one peer's messages may unpack to per second, texts and binaries together; two seconds' worth
    /// may be saved up. A message is unpacked only when what is left holds its text and `binary_bytes`,
    /// and is otherwise left unanswered until it is resent.
    std::size_t unpacked_bytes_per_second = 16 << 20;
    /// Bytes of `Retry` a second, to all senders together: the only thing sent to an address that has not
    /// proved itself, whose source may be forged. As much may be saved up. So a flood of forged datagrams
    /// cannot turn this side into a reflector of more than this at someone else. An echo of a datagram of
    /// no conversation may take it down to half, a cookie down to a quarter; the last quarter is kept for
    /// greeters at addresses that have lately opened a conversation, so that a flood of greetings from
    /// forged sources does not keep a returning player out.
    std::size_t retry_bytes_per_second = 256 << 10;
    /// What the greeters of one such address may take of that last quarter, a second and saved up: some
    /// 240 games behind one address that all greet at once have their cookies within the eight passes of
    /// their first message, and a forger of the address spends no more than this.
    std::size_t proven_retry_bytes_per_second = 16 * NetMessageHeader::Size;
    std::size_t proven_retry_bytes = 128 * NetMessageHeader::Size;
};

struct NetContractConf {
    /// Connection mode: peers are kept alive, dropped after 12 silent seconds rather than two hours, and
    /// reported when dropped; they can be listed and broadcast to.
    bool connective = false;
    /// Used when there is no `bind_addr`.
    libp::NetAddressType addr_type = libp::NetAddressType::None;
    /// With port 0 the system picks one; see NetContract::local_endpoint().
    libp::IPEndPoint bind_addr;
    /// When set, all datagrams travel through this broker. Nobody else's relayed datagrams are believed.
    libp::IPEndPoint broker_addr;

    /// Both run on the network thread, which does nothing else meanwhile. They may send.
    std::function<void(NetContractResponse)> message_callback;
    std::function<void(NetContractResponse)> disconnected_callback;

    /// Makes this contract a broker, which forwards datagrams for anyone.
    bool relay = false;
    /// For a server, which only answers. A message to an endpoint without a conversation is a reply to a
    /// peer that has gone, and is dropped: the server greets nobody.
    bool answers_only = false;
    /// Whether send() encodes a message on the thread that calls it, as a server's worker may, so that the
    /// network thread has only to send it. Otherwise the network thread encodes it, and a game's thread does
    /// not wait for a long upload to be encoded.
    bool encode_on_send = false;
    NetContractLimits limits;
    /// Fills the random numbers of greetings; the system's secure source when empty. Cookies are always
    /// made with a key from that source.
    std::function<void(NetMessageHeader::Nonce&)> random;

    bool explicit_bind() const { return bind_addr.type() != libp::NetAddressType::None; }
    bool broker() const { return broker_addr.type() != libp::NetAddressType::None; }
};
