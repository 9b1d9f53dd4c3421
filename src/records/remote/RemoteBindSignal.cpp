/*
 * Names request signals for display: the plain lookup has no case for the heartbeat, and the
 * request variant adds that one name before it falls back on the lookup.
 */
#include "records/remote/RemoteBindSignal.h"

libp::constant_string<char> nameOf(RemoteBindSignal signal)
{
    switch (signal) {
    case RemoteBindSignal::Handshake: return "Handshake";
    case RemoteBindSignal::MakeId: return "MakeId";
    case RemoteBindSignal::DeleteID: return "DeleteID";
    case RemoteBindSignal::ServerChk: return "ServerChk";
    case RemoteBindSignal::Invade: return "Invade";
    case RemoteBindSignal::Upload: return "Upload";
    case RemoteBindSignal::Download: return "Download";
    case RemoteBindSignal::Buy: return "Buy";
    case RemoteBindSignal::Sell: return "Sell";
    case RemoteBindSignal::Take: return "Take";
    default: return "(unknown)";
    }
}

libp::constant_string<char> requestNameOf(RemoteBindSignal signal)
{
    // `Heartbeat` must be tested first, since `nameOf` would answer "(unknown)" for it.
    return signal == RemoteBindSignal::Heartbeat ? "Heartbeat" : nameOf(signal);
}
