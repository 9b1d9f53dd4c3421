#pragma once

#include "records/remote/RemoteBindPayloadBaseRef.h"

#include <typeinfo>

/// What the game will read of the reply to one request. A reply that does not fit never reaches it.
class ReplyShape {
public:
    explicit ReplyShape(RemoteBindPayloadBaseRef<true> request);

    /// Checks the reply's own keys and its token, not the inside of the records that it carries.
    bool fits(const libp::DynamicMap<std::string>& reply) const;

private:
    bool fitsSuccess(const libp::DynamicMap<std::string>& reply) const;

    RemoteBindSignal signal;
    /// The kind of "ret"; null if the request has no answer.
    const std::type_info* answer;
};
