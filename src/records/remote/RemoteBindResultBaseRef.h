#pragma once

#include "records/remote/RemoteBindResultCode.h"
#include "records/remote/RemoteBindTokenBaseRef.h"

/// The server's reply, or the failure that the client makes up when none comes. Only "code" is always there.
template <bool readonly>
class RemoteBindResultBaseRef : public libp::MapBaseRef<readonly> {
public:
    LIBP_VIEW(RemoteBindResultBaseRef, libp::MapBaseRef<readonly>)
    LIBP_FIELD(code, RemoteBindResultCode)
    /// A failure's detail, for the log.
    LIBP_FIELD(errorinfo, std::string)
    /// The operation's answer.
    LIBP_FIELD(ret, libp::Dynamic)
    /// The user's record: whole after a handshake, else its changed keys or nothing.
    LIBP_FIELD(local, libp::Dynamic)
    /// The server's clock in milliseconds.
    LIBP_FIELD(time, long long)
    LIBP_FIELD(token, RemoteBindTokenBaseRef<true>)
    /// The key of the request answered.
    LIBP_FIELD(msgkey, long long)
};
