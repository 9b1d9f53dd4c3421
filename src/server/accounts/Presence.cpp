/*
 * Keeps two maps that mirror each other: arrive() first removes the old pairs of both the user and
 * the peer, then writes the new pair to both maps.
 */
#include "server/accounts/Presence.h"

namespace server {

void Presence::arrive(UserId user, PeerId peer)
{
    if (const auto known = peers.find(user); known != peers.end()) {
        if (known->second == peer)
            return;
        leave(known->second);
    }
    // The connection may have belonged to another user, who would otherwise still count as
    // connected. For an unknown peer this does nothing.
    leave(peer);
    peers[user] = peer;
    users[peer] = user;
}

void Presence::leave(PeerId peer)
{
    if (const auto gone = users.extract(peer))
        peers.erase(gone.mapped());
}

} // namespace server
