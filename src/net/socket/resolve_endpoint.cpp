/*
 * Splits the text at its last colon, checks the port and leaves the host to getaddrinfo(), so
 * names and dotted addresses take the same path.
 */
#include "net/socket/resolve_endpoint.h"

#include "foundation/error.h"

#include <netdb.h>

#include <charconv>
#include <memory>

namespace libp {
namespace {

// from_chars() takes no sign or leading space and reports overflow, so "", "+80", "80x" and
// "65536" are all refused.
bool isPort(std::string_view text)
{
    unsigned short port = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), port);
    return problem == std::errc() && end == text.data() + text.size();
}

} // namespace

IPEndPoint resolve_endpoint(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || !isPort(text.substr(colon + 1)))
        throw error("\"" + text + "\" is not of the form HOST:PORT");

    const std::string host = text.substr(0, colon);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int problem = getaddrinfo(host.c_str(), text.substr(colon + 1).c_str(), &wanted, &found))
        throw error("cannot find the host \"" + host + "\": " + gai_strerror(problem));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);

    IPEndPoint endpoint;
    // The first result is used; `wanted` limits them to IPv4.
    endpoint.init(NetAddressType::IPv4, *found->ai_addr);
    return endpoint;
}

} // namespace libp
