#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <string>

namespace libp {

class shared_buf;

enum class NetAddressType : std::uint16_t { None = 0, IPv4 = 100 };

/// An IPv4 address and port, or nothing. Ports are given and returned in host order.
class IPEndPoint {
public:
    static constexpr std::array<unsigned char, 4> Loopback{127, 0, 0, 1};

    /// Type, port and address, each little-endian.
    using WireForm = std::array<char, 8>;

    IPEndPoint() = default;
    IPEndPoint(const std::array<unsigned char, 4>& address, unsigned short port) { init(address, port); }

    /// Makes it empty.
    void init()
    {
        addressType = NetAddressType::None;
        clear();
    }
    void init(const std::array<unsigned char, 4>& address, unsigned short port);
    /// Always throws: IPv6 is not supported.
    void init(const std::array<unsigned char, 16>& address, unsigned short port);
    void init(NetAddressType type, const sockaddr& address);
    /// From a dotted address; host names are not resolved.
    void init(NetAddressType type, const char* text, unsigned short port);

    NetAddressType type() const { return addressType; }
    sockaddr& addr() { return reinterpret_cast<sockaddr&>(storage); }
    const sockaddr& addr() const { return reinterpret_cast<const sockaddr&>(storage); }
    sockaddr_in& addr_v4() { return storage.v4; }
    const sockaddr_in& addr_v4() const { return storage.v4; }

    unsigned short get_ipv4_port() const;
    /// The first number of the dotted form is the most significant byte.
    std::uint32_t get_ipv4_addr() const;

    /// "10.0.0.1", or "10.0.0.1:8080".
    std::string make_str(bool with_port) const;

    WireForm wire_form() const;
    /// Appends the wire form and returns its length.
    int serialize(shared_buf buffer) const;
    /// Reads the eight bytes of a wire form.
    void deserialize(const char* bytes);
    /// Whether deserialize() would accept them.
    static bool is_wire_form(const char* bytes);

    /// Differs for different endpoints; 0 when empty.
    long long hash() const;
    bool operator==(const IPEndPoint& other) const { return hash() == other.hash(); }

private:
    /// Room for any socket address the interface names, IPv6 too; only IPv4 is ever stored.
    union Storage {
        sockaddr_in v4;
        sockaddr_in6 v6;
    };

    void assign(std::uint32_t address, unsigned short port);
    void clear();

    NetAddressType addressType = NetAddressType::None;
    Storage storage{};
};

} // namespace libp
