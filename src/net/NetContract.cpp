#include "net/NetContract.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/threads/thread.h"
#include "foundation/time/Clock.h"

#include <algorithm>

namespace {

/// Room for a long message's chunks, or a request from each of a few thousand peers, arriving at once.
constexpr int ReceiveBufferBytes = 4 << 20;

/// Keeps a flood of datagrams from holding up the send step.
constexpr std::size_t DatagramsPerStep = 256;

thread_local const NetContract* contractOfThisThread = nullptr;

libp::counted_ptr<libp::UdpSocket> openSocket(const NetContractConf& conf)
{
    if (conf.broker() && conf.broker_addr.type() != libp::NetAddressType::IPv4)
        throw libp::error("NetContract::NetContract() only ipv4 is supported. (broker_addr)");

    auto socket = conf.explicit_bind() ? libp::UdpSocket::create(conf.bind_addr)
                                       : libp::UdpSocket::create(conf.addr_type);
    socket->reserve_receive_buffer(ReceiveBufferBytes);
    return socket;
}

/// Runs a piece of the network thread's work whose failure must not end the thread.
template <typename Action>
void attempt(const Action& action)
{
    try {
        action();
    } catch (const libp::error&) {
        // It has logged itself.
    } catch (const std::exception& failure) {
        libp::log("NetContract::process() caught: %0", failure.what());
    }
}

} // namespace

NetContractResponse::NetContractResponse(const libp::IPEndPoint& sender, libp::Dynamic payload,
                                         NetContract* contract, std::size_t bytes, bool* refused)
    : sender(sender), contract(contract), payload(std::move(payload)), bytes(bytes),
      extra_contract(contract->get_extra_contract()), extra_peer(contract->get_extra(sender.hash())),
      refused(refused)
{
}

libp::counted_ptr<NetContract> NetContract::create(NetContractConf conf)
{
    return libp::counted_ptr<NetContract>::adopt(new NetContract(std::move(conf)));
}

NetContract::NetContract(NetContractConf settings)
    : conf(std::move(settings)), socket(openSocket(conf)), local(socket->local_endpoint()),
      exchange(conf, *this), thread([this] { process(); })
{
}

NetContract::~NetContract()
{
    shutdown();
    if (!thread.joinable())
        return;
    if (onNetworkThread())
        thread.detach();
    else
        thread.join();
}

void NetContract::send(const libp::IPEndPoint& to, libp::Dynamic payload)
{
    if (stopped)
        return;
    std::optional<NetMessageBody> body;
    if (conf.encode_on_send) {
        attempt([&] { body.emplace(payload); });
        payload = {};
    }
    const long long time = libp::system_monotonic_now();
    std::unique_lock lock(mutex);
    const bool stepIsDue = !pending.empty() || onNetworkThread();
    pending.push_back({to, std::move(payload), std::move(body), time});
    lock.unlock();

    if (!stepIsDue)
        socket->interrupt();
}

void NetContract::shutdown()
{
    if (!stopped.exchange(true))
        socket->interrupt();
}

int NetContract::release()
{
    if (released)
        throw libp::error("NetContract::release() trying to release again.");
    if (refcounter() > 1)
        return ReferenceObject::release();

    released = true;
    const bool running = alive();
    shutdown();
    if (!onNetworkThread()) {
        thread.join();
        if (!running)
            return ReferenceObject::release();
    }
    // From a callback, the network thread still has to leave it: the destructor waits for that.
    libp::run([this] {
        libp::sleep(LingerMs);
        ReferenceObject::release();
    });
    return 0;
}

bool NetContract::is_connected(const libp::IPEndPoint& peer) const
{
    const std::scoped_lock lock(mutex);
    return alive() && connectedPeers.contains(peer.hash());
}

libp::StandardContainerRef<long long> NetContract::get_peers() const
{
    if (!conf.connective)
        throw libp::error("NetContract::get_peers() contract should be connective.");
    return libp::StandardContainerRef<long long>::make_keys(exchange.get_peers());
}

void NetContract::process()
{
    contractOfThisThread = this;
    while (!stopped) {
        if (wait())
            attempt([this] { receive(); });
        send();
        outbox.flush();
    }
    exchange.disconnect_all();
    outbox.finish();
    socket->shutdown();
}

/// A request that a callback made during the send step, after the step took the others, waits for none of
/// the deadlines: the next turn takes it.
bool NetContract::wait()
{
    std::unique_lock lock(mutex);
    const bool requested = !pending.empty();
    lock.unlock();
    if (requested)
        return socket->wait(0);
    const std::optional<long long> deadline = exchange.next_deadline();
    if (!deadline)
        return socket->wait(libp::UdpSocket::Forever);
    return socket->wait(static_cast<int>(std::max(*deadline - libp::system_monotonic_now(), 0LL)));
}

void NetContract::receive()
{
    for (std::size_t count = 0; count < DatagramsPerStep && !stopped;) {
        const std::size_t taken = socket->receive_each(inbox);
        if (taken == 0)
            return;
        count += taken;
        for (const libp::UdpSocket::Incoming& datagram : std::span(inbox).first(taken)) {
            if (datagram.length > 0)
                attempt([&] {
                    exchange.receive(datagram.from, std::string_view(datagram.bytes.data(), datagram.length),
                                     libp::system_monotonic_now());
                });
        }
    }
}

void NetContract::send()
{
    // Silent peers go first, so that a new message greets them afresh instead of being dropped with them.
    exchange.update(libp::system_monotonic_now());

    std::unique_lock lock(mutex);
    const std::vector<NetPendingMessage> requests = std::exchange(pending, {});
    lock.unlock();

    for (const NetPendingMessage& request : requests)
        attempt([&] {
            const long long now = libp::system_monotonic_now();
            if (conf.encode_on_send)
                exchange.send(request.endpoint, request.body ? &*request.body : nullptr, now);
            else
                exchange.send(request.endpoint, request.payload, now);
        });
}

bool NetContract::onNetworkThread() const
{
    return contractOfThisThread == this;
}

void NetContract::notify(const std::function<void(NetContractResponse)>& callback,
                         const libp::IPEndPoint& peer, libp::Dynamic payload, std::size_t bytes,
                         bool* refused)
{
    if (callback && !stopped)
        attempt([&] { callback(NetContractResponse(peer, std::move(payload), this, bytes, refused)); });
}

/// The sending thread sends it soon; one that the socket refuses then is lost, as on the wire.
bool NetContract::transmit(const libp::IPEndPoint& to, std::string_view datagram)
{
    outbox.add(to, datagram);
    return true;
}

/// A contract that has stopped calls no callback any more, also for the rest of the datagrams it took with
/// the one that stopped it: their messages are left unacknowledged, so that no sender is told that one was
/// taken which nobody saw.
bool NetContract::deliver(const libp::IPEndPoint& from, libp::Dynamic message, std::size_t bytes)
{
    if (stopped)
        return false;
    bool refused = false;
    notify(conf.message_callback, from, std::move(message), bytes, &refused);
    return !refused;
}

void NetContract::connected(const libp::IPEndPoint& peer)
{
    const std::scoped_lock lock(mutex);
    connectedPeers.insert(peer.hash());
}

void NetContract::disconnected(const libp::IPEndPoint& peer)
{
    std::unique_lock lock(mutex);
    connectedPeers.erase(peer.hash());
    lock.unlock();

    if (conf.connective)
        notify(conf.disconnected_callback, peer, {});
}
