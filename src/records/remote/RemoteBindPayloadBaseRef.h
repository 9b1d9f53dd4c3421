#pragma once

#include "records/remote/RemoteBindCategory.h"
#include "records/remote/RemoteBindSignal.h"
#include "records/remote/RemoteBindTokenBaseRef.h"

/// A request to the server.
template <bool readonly>
class RemoteBindPayloadBaseRef : public libp::MapBaseRef<readonly> {
public:
    LIBP_VIEW(RemoteBindPayloadBaseRef, libp::MapBaseRef<readonly>)
    /// Identifies the request; its reply carries it back.
    LIBP_FIELD(msgkey, long long)
    LIBP_FIELD(signal, RemoteBindSignal)
    /// Missing in `MakeId`.
    LIBP_FIELD(token, RemoteBindTokenBaseRef<true>)
    /// A value of the signal's category enumeration, if it has one.
    LIBP_FIELD(category, int)
    LIBP_FIELD(extra, libp::Dynamic)
};
