#pragma once

#include "server/Types.h"

#include <unordered_map>

namespace server {

/// Names a connection: the hash of its endpoint.
using PeerId = long long;

/// Who has a live connection. A player has at most one, and a connection at most one player.
class Presence {
public:
    void arrive(UserId user, PeerId peer);
    void leave(PeerId peer);
    bool isConnected(UserId user) const { return peers.contains(user); }

private:
    std::unordered_map<UserId, PeerId> peers;
    std::unordered_map<PeerId, UserId> users;
};

} // namespace server
