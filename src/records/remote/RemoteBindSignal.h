#pragma once

#include "foundation/text/constant_string.h"

/// What a handshake must name for the server to accept it.
constexpr int ProtocolVersion = 20;

/// The kind of a request. Those from `Invade` on need a login and are counted as transactions.
enum class RemoteBindSignal {
    /// Starts a login; the extra is the client's version (int).
    Handshake = 0,
    /// Asks for a new guest's user index. Sent without a token.
    MakeId = 1,
    /// The extra is the guest's user index (long long).
    DeleteID = 2,
    ServerChk = 3,
    /// The extra is the list [target (long long), replay (long long), skip (bool)].
    Invade = 100,
    Upload = 101,
    Download = 102,
    Buy = 103,
    Sell = 104,
    Take = 105,
    /// Keeps the login alive; the extra is a long long.
    Heartbeat = 106,
};

constexpr bool isTransaction(RemoteBindSignal signal)
{
    return signal >= RemoteBindSignal::Invade;
}

/// The enumerator's name; "(unknown)" for `Heartbeat` and for values that have none.
libp::constant_string<char> nameOf(RemoteBindSignal signal);
/// What the log calls a request of the signal: its enumerator's name, the heartbeat's too.
libp::constant_string<char> requestNameOf(RemoteBindSignal signal);
