#pragma once

#include "net/NetContractConf.h"
#include "net/messages/NetContractPeer.h"
#include "net/wire/NetMessageHeader.h"

#include <unordered_map>

/// The rules of the message protocol (docs/protocol.md), without socket, thread or clock: it is handed
/// datagrams, messages and the time in milliseconds, and answers through its host. No call walks the peers
/// that have nothing to do, apart from a broadcast and the farewell.
class NetExchange {
public:
    /// Must not send, receive or update from inside these calls.
    class Host {
    public:
        /// False when the datagram could not be sent.
        virtual bool transmit(const libp::IPEndPoint& to, std::string_view datagram) = 0;
        /// `bytes` is what the message holds decoded, at least its text and its binary values. False when the
        /// host has no room for it: it is then left unacknowledged, and taken again when the peer resends it.
        virtual bool deliver(const libp::IPEndPoint& from, libp::Dynamic message, std::size_t bytes) = 0;
        /// The peer was heard from for the first time.
        virtual void connected(const libp::IPEndPoint& peer) = 0;
        /// The peer's record is about to be dropped.
        virtual void disconnected(const libp::IPEndPoint& peer) = 0;

    protected:
        ~Host() = default;
    };

    static constexpr int MaxPasses = 8;
    /// Messages in flight to a peer: one, and the three above it that the peer can tell apart from those it
    /// is done with. So a message whose acknowledgement was lost holds up no other.
    static constexpr std::size_t MaxInFlight = 4;
    /// How far above the watermark a message index is taken. A sender has four messages in flight above
    /// those it is done with, and the receiver's watermark lags those only by messages given up unheard
    /// that fewer than four later ones have overtaken; in connection mode a peer that is not heard from for
    /// 12 seconds is dropped before more than eight can be. So honest traffic stays within 12.
    static constexpr std::uint32_t IndexWindow = 8 * MaxInFlight;
    /// A contract that only answers takes no message from a peer that has this many of its answers waiting
    /// unacknowledged. A game has one request in flight and takes each answer; a peer that asks without
    /// taking its answers costs no more work until it does.
    static constexpr std::size_t MaxAnswersAhead = 2 * MaxInFlight;
    /// Nor from one that has had this many messages taken in the last `AnswerWaitMs` that are not yet
    /// answered: a game has one request in flight, and the server holds no more of one sender at once.
    static constexpr std::size_t MaxAwaitingAnswers = 16;
    /// How long a game waits for an answer before it gives up on it.
    static constexpr long long AnswerWaitMs = 9000;
    static constexpr long long ResendMs = 1000;
    static constexpr long long KeepAliveMs = 1000;
    static constexpr long long PartialMessageMs = 9000;
    static constexpr long long ConnectiveTimeoutMs = 12'000;
    static constexpr long long PlainTimeoutMs = 7'200'000;
    /// A cookie is good in the span of time it was made in and the next: between 15 and 30 seconds.
    static constexpr long long CookieSpanMs = 15'000;
    /// A `Retry` that echoes a greeter's value may have been sent before its echo of the cookie arrived,
    /// and been delayed on the way. One that comes this soon after the peer first answered with the value
    /// is taken for such a one.
    static constexpr long long StaleRetryMs = 2000;
    /// Of the budget of `Retry`, what an echo of a datagram of no conversation must leave, and what a cookie
    /// for a greeter at an address that has not lately proved itself must leave: those at addresses that
    /// have share the rest.
    static constexpr double EchoReserve = 0.5;
    static constexpr double CookieReserve = 0.25;
    /// How long an address that opened a conversation by echoing a cookie keeps its share of that rest.
    static constexpr long long ProvenMs = 600'000;

    /// Both must outlive the exchange.
    NetExchange(const NetContractConf& conf, Host& host);

    /// Throws, and changes nothing, when the payload cannot be encoded.
    void send(const libp::IPEndPoint& to, const libp::Dynamic& payload, long long time);
    /// The same for a payload that was encoded already, or that could not be (none), which greets a new
    /// endpoint all the same.
    void send(const libp::IPEndPoint& to, const NetMessageBody* body, long long time);

    /// Takes any bytes of at most one datagram's length from anyone.
    void receive(const libp::IPEndPoint& sender, std::string_view datagram, long long time);

    /// Resends, gives up, keeps alive and drops whatever is due.
    void update(long long time);

    /// Nothing falls due before this; nothing at all without peers.
    std::optional<long long> next_deadline() const;

    /// Tells every peer that this side is leaving.
    void disconnect_all();

    const std::unordered_map<long long, NetContractPeer>& get_peers() const { return peers; }
    libp::Dynamic& get_extra(long long peer) { return peers.at(peer).extra; }
    std::size_t buffered_bytes() const { return buffered; }

    /// What decoding has taken on since the start: the bodies handed to the decoder, and the texts and
    /// binary values that those it could decode unpacked to, in bytes.
    struct Unpacked {
        std::uint64_t bodies = 0;
        std::uint64_t bytes = 0;
    };
    const Unpacked& unpacked() const { return unpacked_total; }

private:
    struct Decoded {
        libp::Dynamic value;
        /// What it holds, at least its text and its binary values.
        std::size_t held_bytes;
    };

    /// A newcomer's `time_admitted` and key, oldest first.
    using Newcomers = std::set<std::pair<long long, long long>>;
    /// A count of each IPv4 address that has any, and the addresses with the most last.
    using Ranking = std::set<std::pair<std::size_t, std::uint32_t>>;

    /// Each peer's `buffered_bytes` and key, for the peers that hold any, the most last.
    using Holders = std::set<std::pair<std::size_t, long long>>;

    /// An IPv4 address that has lately opened a conversation by echoing a cookie.
    struct Proven {
        long long time = 0;
        /// What its greeters may take of the budget of `Retry` below `CookieReserve`.
        NetAllowance retries;
    };

    /// What the peers at one IPv4 address share.
    struct Address {
        std::size_t peers = 0;
        Newcomers newcomers;
        /// What its peers' half-received messages count against the limits, and by whom.
        std::size_t partial_bytes = 0;
        Holders partial_holders;
        /// What its peers' queued and half-received messages count together, and by whom.
        std::size_t held_bytes = 0;
        Holders holders;
        /// Its peers that are newcomers no longer, by when they last sent a whole message.
        Newcomers settled;
    };

    // Peers, their deadlines and their memory: NetExchange.cpp
    NetContractPeer* peer_get(const libp::IPEndPoint& endpoint);
    NetContractPeer& peer_init(const libp::IPEndPoint& endpoint);
    NetContractPeer* peer_admit(const libp::IPEndPoint& endpoint);
    bool make_place(const libp::IPEndPoint& endpoint);
    long long yielding_newcomer(const Address& address) const;
    void peer_doubt(NetContractPeer& peer);
    void peer_settle(NetContractPeer& peer);
    void peer_welcome(NetContractPeer& peer);
    void peer_join(NetContractPeer& peer);
    void peer_leave(NetContractPeer& peer);
    /// The count of an address or peer has gone from `before` to `after`.
    template <typename Key>
    static void rerank(std::set<std::pair<std::size_t, Key>>& ranking, Key key, std::size_t before,
                       std::size_t after);
    void make_room(const NetContractPeer& settled);
    void peer_active(NetContractPeer& peer);
    NetMessageHeader::Nonce fresh_nonce() const;
    void peer_heard(NetContractPeer& peer);
    void peer_drop(NetContractPeer& peer);
    void notify_disconnected(NetContractPeer& peer);
    void update_peer(NetContractPeer& peer);
    long long deadline_of(const NetContractPeer& peer) const;
    void schedule(NetContractPeer& peer, long long time);
    bool has_room(const NetContractPeer& peer, std::size_t bytes);
    bool give_way(const NetContractPeer& peer, std::size_t bytes);
    bool give_up_something(NetContractPeer& holder);
    bool give_up_partial(NetContractPeer& holder);
    bool give_up_queued(const NetContractPeer& peer, std::size_t bytes);
    void charge(NetContractPeer& peer, std::size_t bytes);
    void refund(NetContractPeer& peer, std::size_t bytes);
    void requeue(NetContractPeer& peer);
    void rank_queued(NetContractPeer& peer, std::size_t spare);
    bool make_partial_room(const NetContractPeer& peer, std::size_t bytes);
    bool give_way_partial(const NetContractPeer& peer);
    void charge_partial(NetContractPeer& peer, std::size_t bytes);
    void refund_partial(NetContractPeer& peer, std::size_t bytes);
    void rank_partial(NetContractPeer& peer, std::size_t after);
    /// Whatever the peer holds goes: before its record is started over or dropped.
    void refund_all(NetContractPeer& peer);

    // Sending: NetExchangeSend.cpp
    void handle_pending_message(const libp::IPEndPoint& to, const NetMessageBody& body);
    NetContractPeer& open_conversation(const libp::IPEndPoint& to);
    void send_outgoing(NetContractPeer& peer);
    bool send_message(NetContractPeer& peer, NetOutgoingMessage& message);
    void greet(NetContractPeer& peer);
    void send_hello(NetContractPeer& peer);
    void start_over(NetContractPeer& peer);
    /// Returns the next message.
    std::list<NetOutgoingMessage>::iterator finish_outgoing(NetContractPeer& peer,
                                                            std::list<NetOutgoingMessage>::iterator message);
    /// Whether the message, of the peer's, may be sent now.
    static bool in_window(const NetContractPeer& peer, const NetOutgoingMessage& message);
    void acknowledge(NetContractPeer& peer, const NetMessageHeader& header);
    /// Every signal but a `Hello` carries the conversation's value.
    void send_signal(NetContractPeer& peer, NetMessageHeader header);
    bool route(const libp::IPEndPoint& to, NetMessageHeader header, std::string_view payload);
    bool transmit(const libp::IPEndPoint& to, const NetMessageHeader& header, std::string_view payload);

    // Receiving: NetExchangeReceive.cpp
    std::optional<libp::IPEndPoint> relayed_sender(const libp::IPEndPoint& broker,
                                                   const NetMessageHeader& header) const;
    void redirect_packet(const libp::IPEndPoint& sender, NetMessageHeader header, std::string_view payload);
    void receive_datagram(const libp::IPEndPoint& sender, const NetMessageHeader& header,
                          std::string_view payload);
    void receive_signal(NetContractPeer& peer, const NetMessageHeader& header);
    void receive_hello(const libp::IPEndPoint& sender, const NetMessageHeader& header);
    void receive_retry(NetContractPeer& peer, const NetMessageHeader& header);
    void confirm(NetContractPeer& peer);
    void send_retry(const libp::IPEndPoint& to, std::uint32_t ticket, const NetMessageHeader::Nonce& nonce);
    bool pay_retry(const libp::IPEndPoint& to, bool cookie);
    bool pay_proven_retry(std::uint32_t address);
    void prove(std::uint32_t address);
    NetMessageHeader::Nonce cookie_of(const libp::IPEndPoint& endpoint, std::uint32_t ticket,
                                      long long span) const;
    void receive_message(NetContractPeer& peer, const NetMessageHeader& header, std::string_view payload);
    void collect_chunk(NetContractPeer& peer, const NetMessageHeader& header, std::string_view payload);
    void complete_message(NetContractPeer& peer, const NetMessageHeader& header, std::string_view body);
    bool takes_more(NetContractPeer& peer) const;
    bool can_unpack(NetContractPeer& peer, std::string_view body);
    std::optional<Decoded> decode_message(NetContractPeer& peer, std::string_view body);
    bool check_message_duplicated(const NetContractPeer& peer, std::uint32_t index) const;
    void finish_ingoing(NetContractPeer& peer, std::uint32_t index);
    void trim_ingoing_record(NetContractPeer& peer);
    void drop_expired_message(NetContractPeer& peer);

    const NetContractConf& conf;
    Host& host;
    /// The time handed to the running call.
    long long now = 0;
    /// By the hash of their endpoint.
    std::unordered_map<long long, NetContractPeer> peers;
    /// Every peer's `time_due` and key. An entry may be early, never late.
    std::set<std::pair<long long, long long>> agenda;
    std::size_t buffered = 0;
    Unpacked unpacked_total;
    /// By IPv4 address, while it has peers.
    std::unordered_map<std::uint32_t, Address> addresses;
    Newcomers newcomers;
    /// The number of settled peers of each address.
    Ranking crowds;
    std::size_t settled = 0;
    /// What the peers of each address hold, queued and half-received.
    Ranking holdings;
    /// What the peers of each address hold half-received, and all of them together.
    Ranking partial_holdings;
    std::size_t partial = 0;
    /// What each peer holds queued behind the first of its messages.
    Holders queuers;
    /// What cookies are made with, chosen at random at the start: no one else can make them.
    std::array<unsigned char, 32> cookie_key{};
    /// What every `Retry` is paid from.
    NetAllowance retries;
    /// At most `limits.peers` of them, and by when they proved themselves, least lately first. Nothing is
    /// kept for an address that never echoed a cookie.
    std::unordered_map<std::uint32_t, Proven> proven;
    std::set<std::pair<long long, std::uint32_t>> proven_order;
};
