#pragma once

#include "foundation/values/Dynamic.h"
#include "records/remote/RemoteBindSignal.h"

#include <string>

/// Holds the maze that a fitting reply brings against the roster that goes with it. A maze that the game
/// cannot show and keep (`faultOfStoredMap`) makes the reply one that does not fit: the lobby could not build
/// it, and the start-up would replace it on the server with another; an opponent's, the play could not build.
namespace reply_maze {

/// `local` is the reply's "local": after a handshake the whole record, after a transaction what changed in
/// `user`, the session's record. Empty if it fits, and for a reply that brings neither maze nor roster.
std::string faultOf(RemoteBindSignal signal, const libp::DynamicMap<std::string>& local,
                    const libp::DynamicMap<std::string>& user);

/// The same for the opponent that a fitting reply to an invasion brings as "ret", whose maze the play is to
/// build with its roster: empty if it fits.
std::string faultOfOpponent(const libp::DynamicMap<std::string>& opponent);

} // namespace reply_maze
