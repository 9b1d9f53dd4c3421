#pragma once

#include "foundation/containers/StandardContainerRef.h"
#include "net/NetContractConf.h"
#include "net/messages/NetExchange.h"
#include "net/socket/DatagramSender.h"

#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

/// Carries values between UDP endpoints: whole, at most once, and a few at a time to each peer. A message
/// that stays unacknowledged for eight seconds is given up without notice.
///
/// Its network thread sleeps until there is work. It keeps the system's time, not the clocks that tests set,
/// so a game clock that stands still or jumps by days neither stalls nor drops a connection.
///
/// Its count is atomic: a callback may release it on the network thread while other owners hold it on
/// theirs, and a plain count that two threads change at once loses a change.
class NetContract final : public libp::ReferenceObject<true>, private NetExchange::Host {
public:
    /// How long a contract that was running outlives its last release.
    static constexpr long long LingerMs = 1000;

    /// Opens the socket, or throws, and starts the network thread.
    static libp::counted_ptr<NetContract> create(NetContractConf conf);

    /// Queues a message, from any thread; one that cannot be encoded is logged and dropped. In connection
    /// mode an empty endpoint means every peer. Buffers inside `payload` must not be written to afterwards,
    /// unless the contract encodes on send.
    void send(const libp::IPEndPoint& to, libp::Dynamic payload);

    /// Asks the network thread to take leave of its peers and end, and returns at once.
    void shutdown();
    bool alive() const { return !stopped; }

    /// The last one shuts down and waits for the network thread, so no callback runs afterwards; from inside
    /// a callback that happens when the callback returns. The memory goes LingerMs later, so that a release
    /// too many meanwhile is refused; at once if the contract had been shut down before, unless this is one
    /// of its callbacks, which the network thread has yet to leave.
    int release() override;

    /// Where a contract with a `bind_addr` listens.
    const libp::IPEndPoint& local_endpoint() const { return local; }

    /// Whether the peer has been heard from and has neither left nor timed out since. For any thread.
    bool is_connected(const libp::IPEndPoint& peer) const;

    /// These four are for callbacks only. Peers go by their endpoint's hash.
    libp::StandardContainerRef<long long> get_peers() const;
    libp::Dynamic& get_extra(long long peer) { return exchange.get_extra(peer); }
    libp::Dynamic& get_extra_contract() { return extra_contract; }
    const NetExchange::Unpacked& unpacked() const { return exchange.unpacked(); }

private:
    struct NetPendingMessage {
        libp::IPEndPoint endpoint;
        libp::Dynamic payload;
        /// With `encode_on_send`, the payload encoded, or nothing if it could not be.
        std::optional<NetMessageBody> body;
        /// When send() was called, on the network thread's clock.
        long long time = 0;
    };

    explicit NetContract(NetContractConf settings);
    ~NetContract() override;

    /// The network thread and its steps.
    void process();
    bool wait();
    void receive();
    void send();

    bool onNetworkThread() const;
    void notify(const std::function<void(NetContractResponse)>& callback, const libp::IPEndPoint& peer,
                libp::Dynamic payload, std::size_t bytes = 0, bool* refused = nullptr);

    bool transmit(const libp::IPEndPoint& to, std::string_view datagram) override;
    bool deliver(const libp::IPEndPoint& from, libp::Dynamic message, std::size_t bytes) override;
    void connected(const libp::IPEndPoint& peer) override;
    void disconnected(const libp::IPEndPoint& peer) override;

    const NetContractConf conf;
    const libp::counted_ptr<libp::UdpSocket> socket;
    const libp::IPEndPoint local;

    // The network thread's own.
    libp::Dynamic extra_contract;
    libp::DatagramSender outbox{*socket};
    /// What one system call takes of the datagrams that wait.
    std::vector<libp::UdpSocket::Incoming> inbox = std::vector<libp::UdpSocket::Incoming>(32);
    NetExchange exchange;

    mutable std::mutex mutex; // guards the next two
    std::vector<NetPendingMessage> pending;
    std::unordered_set<long long> connectedPeers;

    std::atomic<bool> stopped{false};
    std::atomic<bool> released{false};
    std::thread thread;
};
