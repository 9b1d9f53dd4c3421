/*
 * Keeps an IPv4 address and port in a socket address, in network byte order, and converts at the
 * edges: getters and assign() use host order, the wire form little-endian. The init() overloads
 * and deserialize() set the endpoint, and operations that need IPv4 throw for other types, except
 * hash(), which gives 0.
 */
#include "net/socket/IPEndPoint.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "net/socket/little_endian.h"

#include <arpa/inet.h>

#include <cstring>

namespace libp {
namespace {

constexpr int WirePortOffset = 2;
constexpr int WireAddressOffset = 4;

void requireIpv4(NetAddressType type, const char* function)
{
    if (type != NetAddressType::IPv4)
        throw error(make_str("IPEndPoint::%0() only ipv4 is supported.", function));
}

void requireInitialised(NetAddressType type, const char* function)
{
    if (type == NetAddressType::None)
        throw error(make_str("IPEndPoint::%0() not initialized.", function));
}

} // namespace

void IPEndPoint::init(const std::array<unsigned char, 4>& address, unsigned short port)
{
    // The four bytes are already in network order as they lie in memory, so {127, 0, 0, 1} becomes
    // 0x7F000001 on any machine.
    assign(ntohl(std::bit_cast<std::uint32_t>(address)), port);
}

void IPEndPoint::init(const std::array<unsigned char, 16>&, unsigned short)
{
    throw error("IPEndPoint::init() ipv6 is not implemented yet.");
}

void IPEndPoint::init(NetAddressType type, const sockaddr& address)
{
    // Given this object's own addr(), the storage already holds the address and clear() would wipe
    // it, so only the type is set.
    requireIpv4(type, "init");
    // A caller's sockaddr may be no larger than an IPv4 one, so no more is read.
    if (&address != &addr()) {
        clear();
        std::memcpy(&storage.v4, &address, sizeof storage.v4);
    }
    addressType = type;
}

void IPEndPoint::init(NetAddressType type, const char* text, unsigned short port)
{
    requireIpv4(type, "init");
    in_addr parsed{};
    if (!text || inet_aton(text, &parsed) == 0)
        throw error("IPEndPoint::init() failed to parse address.");
    assign(ntohl(parsed.s_addr), port);
}

unsigned short IPEndPoint::get_ipv4_port() const
{
    if (addressType != NetAddressType::IPv4)
        throw error("IPEndPoint::get_ipv4_port() type is not ipv4.");
    return ntohs(storage.v4.sin_port);
}

std::uint32_t IPEndPoint::get_ipv4_addr() const
{
    if (addressType != NetAddressType::IPv4)
        throw error("IPEndPoint::get_ipv4_addr() type is not ipv4.");
    return ntohl(storage.v4.sin_addr.s_addr);
}

std::string IPEndPoint::make_str(bool with_port) const
{
    requireInitialised(addressType, "make_str");
    requireIpv4(addressType, "make_str");
    // INET_ADDRSTRLEN has room for the longest address, 15 characters, and its terminating null.
    std::array<char, INET_ADDRSTRLEN> dotted{};
    const std::string text = inet_ntop(AF_INET, &storage.v4.sin_addr, dotted.data(), dotted.size());
    return with_port ? text + ':' + std::to_string(get_ipv4_port()) : text;
}

IPEndPoint::WireForm IPEndPoint::wire_form() const
{
    requireInitialised(addressType, "serialize");
    requireIpv4(addressType, "serialize");
    WireForm bytes;
    store_little_endian(bytes.data(), addressType);
    store_little_endian(&bytes[WirePortOffset], get_ipv4_port());
    store_little_endian(&bytes[WireAddressOffset], get_ipv4_addr());
    return bytes;
}

int IPEndPoint::serialize(shared_buf buffer) const // NOLINT(performance-unnecessary-value-param): a handle
{
    const WireForm bytes = wire_form();
    return buffer.print(bytes.data(), bytes.size());
}

void IPEndPoint::deserialize(const char* bytes)
{
    // Checked before anything is assigned, so a refused type leaves the endpoint as it was. No
    // length is passed: the caller must supply a whole wire form. is_wire_form() makes the same
    // check without throwing.
    requireIpv4(load_little_endian<NetAddressType>(bytes), "deserialize");
    assign(load_little_endian<std::uint32_t>(bytes + WireAddressOffset),
           load_little_endian<std::uint16_t>(bytes + WirePortOffset));
}

bool IPEndPoint::is_wire_form(const char* bytes)
{
    return load_little_endian<NetAddressType>(bytes) == NetAddressType::IPv4;
}

long long IPEndPoint::hash() const
{
    if (addressType != NetAddressType::IPv4)
        return 0;
    return static_cast<long long>(storage.v4.sin_port) << 32 | storage.v4.sin_addr.s_addr;
}

void IPEndPoint::assign(std::uint32_t address, unsigned short port)
{
    addressType = NetAddressType::IPv4;
    // Zeroes the padding of the socket address too, so nothing of an earlier address remains.
    clear();
    storage.v4.sin_family = AF_INET;
    storage.v4.sin_port = htons(port);
    storage.v4.sin_addr.s_addr = htonl(address);
}

void IPEndPoint::clear()
{
    // Leaves `addressType` alone; callers set it themselves.
    std::memset(&storage, 0, sizeof storage);
}

} // namespace libp
