#pragma once

#include "net/socket/IPEndPoint.h"

#include <memory>
#include <string>

namespace server {

struct ServerOptions {
    /// With port 0 the system picks a free one.
    libp::IPEndPoint listen{libp::IPEndPoint::Loopback, 0};
    /// Created if it is missing; its folder must exist.
    std::string databaseFile;
    /// May be empty.
    std::string promotionCodesFile;
    /// Senders from 127.0.0.1, such as the game that runs its own server, have no limits per address; a test
    /// of those limits clears this. Other loopback addresses are limited as any other.
    bool trustLoopback = true;
};

/// The game server, which serves on threads of its own for as long as the object lives. Its rules go by
/// `libp::now()`, but it never waits on that clock.
class Server {
public:
    /// Throws `std::runtime_error`, with one line for the operator, if a file or the port cannot be used.
    explicit Server(const ServerOptions& options);

    /// Finishes the batch in hand and drops the requests that wait, which their clients send again; takes
    /// leave of the clients.
    ~Server();

    libp::IPEndPoint endpoint() const;

private:
    class Service;

    std::unique_ptr<Service> service;
};

} // namespace server
