/*
 * Every call that touches the socket's descriptor first takes a shared lock through use(), and
 * shutdown() takes the same lock exclusively before closing it, so no call ever runs on a closed
 * or reused descriptor. Blocking happens only in poll(), which watches the socket together with an
 * eventfd; interrupt() writes to that eventfd to wake it. Shutting down therefore clears `open`,
 * wakes the waiters, waits for the lock and only then closes. Reads from the socket never block,
 * and receive() waits by alternating them with poll().
 */
#include "net/socket/UdpSocket.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "foundation/threads/thread.h"

#include <netinet/udp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace libp {
namespace {

/// The most datagrams that one call of sendmmsg or recvmmsg takes.
constexpr std::size_t MostAtOnce = 64;

} // namespace

counted_ptr<UdpSocket> UdpSocket::create(NetAddressType type)
{
    auto socket = counted_ptr<UdpSocket>::adopt(new UdpSocket);
    socket->init(type);
    return socket;
}

counted_ptr<UdpSocket> UdpSocket::create(const IPEndPoint& local)
{
    auto socket = create(local.type());
    socket->bind(local);
    return socket;
}

void UdpSocket::init(NetAddressType addressType)
{
    // `type` and `open` are set only once both descriptors exist, so a failed init() leaves the
    // socket closed and can be tried again.
    if (type != NetAddressType::None)
        throw error("UdpSocket::init() already initialized.");
    if (addressType != NetAddressType::IPv4)
        throw error("UdpSocket::init() only ipv4 is supported.");

    descriptor.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    interruption.reset(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!descriptor || !interruption)
        throw error("UdpSocket::init() failed to create socket.");
    type = addressType;
    open = true;
}

void UdpSocket::bind(const IPEndPoint& local)
{
    const auto inUse = use();
    requireOwnType(local, "bind");
    if (::bind(descriptor.get(), &local.addr(), sizeof(sockaddr_in)) == -1)
        throw error("UdpSocket::bind() failed to bind.");
}

IPEndPoint UdpSocket::local_endpoint()
{
    const auto inUse = use();
    IPEndPoint local;
    // In and out: getsockname() reads the room available and writes back the size used.
    socklen_t size = sizeof(sockaddr_in);
    if (::getsockname(descriptor.get(), &local.addr(), &size) == -1)
        throw error("UdpSocket::local_endpoint() failed to get the address.");
    // getsockname() has filled in only the raw address; the type of `local` is still None.
    local.init(type, local.addr());
    return local;
}

void UdpSocket::reserve_receive_buffer(int bytes)
{
    const auto inUse = use();
    ::setsockopt(descriptor.get(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void UdpSocket::send(const IPEndPoint& to, const void* data, int length)
{
    const auto inUse = use();
    requireOwnType(to, "send");
    if (!data)
        throw error("UdpSocket::send() input is null");
    if (length < 1)
        throw error("UdpSocket::send() length is not valid.");
    if (length > Mtu)
        throw error("UdpSocket::send() length is greater than MTU.");
    if (::sendto(descriptor.get(), data, length, 0, &to.addr(), sizeof(sockaddr_in)) == -1)
        throw error("UdpSocket::send() failed to send.");
}

// Works in batches of up to MostAtOnce, so 100 acceptable datagrams go out as 64 and then 36. The
// arrays are reused, and each batch overwrites the entries that it counts.
std::size_t UdpSocket::send_each(std::span<const Outgoing> datagrams)
{
    const auto inUse = use();
    std::array<mmsghdr, MostAtOnce> messages{};
    std::array<iovec, MostAtOnce> data{};
    std::size_t sent = 0;
    for (std::size_t first = 0; first < datagrams.size();) {
        // Those that send() would refuse are left out.
        std::size_t count = 0;
        for (; first < datagrams.size() && count < MostAtOnce; ++first) {
            const auto& [to, bytes] = datagrams[first];
            if (to->type() != type || bytes.empty() || bytes.size() > static_cast<std::size_t>(Mtu))
                continue;
            // The casts only satisfy iovec and msghdr, which receiving uses too; sending does not
            // write through them.
            data[count] = {const_cast<char*>(bytes.data()), bytes.size()};
            messages[count].msg_hdr = {.msg_name = const_cast<sockaddr*>(&to->addr()),
                                       .msg_namelen = sizeof(sockaddr_in),
                                       .msg_iov = &data[count],
                                       .msg_iovlen = 1};
            ++count;
        }
        // sendmmsg() stops at the first datagram refused and reports those before it; the refusal
        // itself shows as -1 when the next call starts there. With the third of five refused, the
        // calls give 2, -1 and 2: `next` goes 2, 3, 5 and `sent` ends at 4.
        for (std::size_t next = 0; next < count;) {
            const int result = ::sendmmsg(descriptor.get(), &messages[next], count - next, 0);
            if (result > 0) {
                next += static_cast<std::size_t>(result);
                sent += static_cast<std::size_t>(result);
            } else if (errno != EINTR) {
                ++next; // refused: dropped, as on the wire
            }
        }
    }
    return sent;
}

// Takes no lock itself, because sendSegmented() and send_each() each do and a thread may not lock
// a std::shared_mutex twice. A shutdown between the two makes the second throw.
std::size_t UdpSocket::send_run(const IPEndPoint& to, std::string_view bytes, std::size_t length)
{
    if (length == 0)
        return 0;
    // Rounds up: 3000 bytes at 1440 give (3000 + 1439) / 1440 = 3 datagrams, the last of 120
    // bytes. Empty `bytes` give 0.
    const std::size_t count = (bytes.size() + length - 1) / length;
    // The Mtu check also ensures that `length` fits the 16 bits that sendSegmented() takes.
    if (count > 1 && length <= Mtu && sendSegmented(to, bytes, length))
        return count;
    std::vector<Outgoing> datagrams;
    datagrams.reserve(count);
    for (std::size_t start = 0; start < bytes.size(); start += length)
        datagrams.push_back({&to, bytes.substr(start, length)});
    return send_each(datagrams);
}

int UdpSocket::receive(IPEndPoint& from, char* buffer, int size)
{
    const auto inUse = use();
    // An interrupt() ends only the poll(), after which the loop tries again; only a datagram with
    // content or an exception ends this call. An empty datagram is consumed and skipped.
    while (true) {
        if (const int length = receiveWaiting(from, buffer, size); length > 0)
            return length;
        poll(Forever);
    }
}

int UdpSocket::receive_nonblock(IPEndPoint& from, char* buffer, int size)
{
    const auto inUse = use();
    return receiveWaiting(from, buffer, size);
}

std::size_t UdpSocket::receive_each(std::span<Incoming> into)
{
    const auto inUse = use();
    const std::size_t count = std::min(into.size(), MostAtOnce);
    std::array<mmsghdr, MostAtOnce> messages{};
    std::array<iovec, MostAtOnce> data{};
    std::array<sockaddr_in, MostAtOnce> senders{};
    for (std::size_t index = 0; index < count; ++index) {
        data[index] = {into[index].bytes.data(), into[index].bytes.size()};
        messages[index].msg_hdr = {.msg_name = &senders[index],
                                   .msg_namelen = sizeof(sockaddr_in),
                                   .msg_iov = &data[index],
                                   .msg_iovlen = 1};
    }
    // The buffers hold Mtu bytes, so the system discards the rest of a longer datagram. With
    // nothing waiting the result is -1 with EAGAIN, which is returned as 0.
    const int taken = ::recvmmsg(descriptor.get(), messages.data(), count, MSG_DONTWAIT, nullptr);
    if (taken < 0 && errno != EAGAIN && errno != EINTR)
        throw error("UdpSocket::receive() failed to receive.");
    for (int index = 0; index < taken; ++index) {
        Incoming& datagram = into[index];
        datagram.length = static_cast<int>(std::min<unsigned>(messages[index].msg_len, Mtu));
        datagram.from.init();
        if (datagram.length > 0)
            datagram.from.init(type, reinterpret_cast<const sockaddr&>(senders[index]));
    }
    return taken < 0 ? 0 : static_cast<std::size_t>(taken);
}

bool UdpSocket::wait(int timeoutMs)
{
    const auto inUse = use();
    return poll(timeoutMs);
}

// Takes no lock, so it can wake a thread that holds one in poll(). The eventfd keeps its count
// until it is read: a call made while nobody waits ends the next wait, and several such calls
// merge into one.
void UdpSocket::interrupt()
{
    ::eventfd_write(interruption.get(), 1);
}

void UdpSocket::shutdown()
{
    // The order matters: a thread blocked in poll() holds the shared lock, so waiting for
    // exclusive use before waking it could last forever. The exchange lets only the first call
    // interrupt.
    if (open.exchange(false))
        interrupt();
    const std::unique_lock alone(users);
    // Only the socket is closed; `interruption` stays open because interrupt() uses it without a
    // lock.
    descriptor.reset();
    type = NetAddressType::None;
}

int UdpSocket::retain()
{
    throw error("UdpSocket::retain() is not supported.");
}

int UdpSocket::release()
{
    if (released.exchange(true))
        throw error("UdpSocket::release() trying to release again.");
    // A socket that was never opened or is already shut down does not linger.
    if (!open)
        return ReferenceObject::release();
    shutdown();
    // Calls that other threads make on it meanwhile find it closed, not freed.
    run([this] {
        sleep(LingerMs);
        ReferenceObject::release();
    });
    return 0;
}

// The caller must keep the returned lock for its whole call. `open` is checked after locking: a
// shutdown that came earlier is seen here, and a later one waits for the lock before it closes the
// descriptor. receiveWaiting() and poll() rely on their callers holding it.
std::shared_lock<std::shared_mutex> UdpSocket::use()
{
    std::shared_lock inUse(users);
    requireOpen();
    return inUse;
}

void UdpSocket::requireOpen() const
{
    if (!open)
        throw NullSocketException();
}

void UdpSocket::requireOwnType(const IPEndPoint& endpoint, const char* function) const
{
    // Checked first so that an empty endpoint gets its own message instead of a type mismatch.
    if (endpoint.type() == NetAddressType::None)
        throw error(make_str("UdpSocket::%0() endpoint is not valid.", function));
    if (endpoint.type() != type)
        throw error(make_str("UdpSocket::%0() net address type is not matches.", function));
}

/// Lets the system do the cutting. Not every route supports that; then nothing is sent.
bool UdpSocket::sendSegmented(const IPEndPoint& to, std::string_view bytes, std::uint16_t length)
{
    const auto inUse = use();
    sockaddr_in address = to.addr_v4();
    iovec data{const_cast<char*>(bytes.data()), bytes.size()};
    // CMSG_SPACE counts the padding after the value, while CMSG_LEN below does not: on 64-bit
    // Linux, 24 and 18 bytes for this two-byte length. The alignment is needed because a cmsghdr
    // is written into the array.
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof length)> control{};
    const msghdr message{.msg_name = &address,
                         .msg_namelen = sizeof address,
                         .msg_iov = &data,
                         .msg_iovlen = 1,
                         .msg_control = control.data(),
                         .msg_controllen = control.size()};

    cmsghdr* option = CMSG_FIRSTHDR(&message);
    option->cmsg_level = SOL_UDP;
    option->cmsg_type = UDP_SEGMENT;
    option->cmsg_len = CMSG_LEN(sizeof length);
    std::memcpy(CMSG_DATA(option), &length, sizeof length);
    return ::sendmsg(descriptor.get(), &message, 0) != -1;
}

// Returns 0 both when nothing waits and when an empty datagram was taken; `from` is empty in
// either case. At most Mtu bytes are read even into a larger buffer.
int UdpSocket::receiveWaiting(IPEndPoint& from, char* buffer, int size)
{
    if (!buffer)
        throw error("UdpSocket::receive() output is null");
    if (size < 1)
        throw error("UdpSocket::receive() bufsize is not valid.");

    from.init();
    sockaddr sender{};
    socklen_t senderSize = sizeof sender;
    const auto length =
        ::recvfrom(descriptor.get(), buffer, std::min(size, Mtu), MSG_DONTWAIT, &sender, &senderSize);
    if (length < 0 && errno != EAGAIN)
        throw error("UdpSocket::receive() failed to receive.");
    if (length <= 0)
        return 0;
    from.init(type, sender);
    return static_cast<int>(length);
}

bool UdpSocket::poll(int timeoutMs)
{
    std::array<pollfd, 2> watched{{{descriptor.get(), POLLIN}, {interruption.get(), POLLIN}}};
    ::poll(watched.data(), watched.size(), timeoutMs);
    const auto& [datagrams, interruptions] = watched;

    // Reading sets the count back to zero, so one interrupt() does not end later waits too. The
    // eventfd is non-blocking, so this returns even if another waiting thread has read it first.
    if (eventfd_t count = 0; interruptions.revents != 0)
        ::eventfd_read(interruption.get(), &count);
    // Checked after the read, since the wake-up just consumed may have been the one from
    // shutdown().
    if (!open) {
        interrupt(); // Passes the news on to any other waiting thread.
        throw NullSocketException();
    }
    return datagrams.revents != 0;
}

} // namespace libp
