#pragma once

#include "records/remote/RemoteBindPayloadBaseRef.h"

#include <string>

/// What the game will read of the reply to one request: the reply's own keys, and every record that it
/// carries held against the views that read them. A reply that does not fit never reaches the game.
class ReplyShape {
public:
    explicit ReplyShape(RemoteBindPayloadBaseRef<true> request);

    /// Where the reply departs from the shape, such as "local.gold is not an int"; empty if it fits.
    std::string faultOf(const libp::DynamicMap<std::string>& reply) const;
    bool fits(const libp::DynamicMap<std::string>& reply) const { return faultOf(reply).empty(); }

    RemoteBindSignal signal() const { return requested; }

    /// Where the user's record, once a fitting reply's "local" `changes` meet it, departs from the whole
    /// shape: what the shape reads across fields, such as the slot of a running upgrade in the roster, may
    /// lie on either side. Empty if it fits.
    static std::string faultOfChanged(const libp::DynamicMap<std::string>& user,
                                      const libp::DynamicMap<std::string>& changes);

    /// The tables of the game's rules that records index, by the names that the views give them.
    static const libp::shape_tables& gameTables();

    using AnswerCheck = void (*)(const libp::DynamicMap<std::string>& reply, libp::shape_check& check);

private:
    void checkSuccess(const libp::DynamicMap<std::string>& reply, libp::shape_check& check) const;

    RemoteBindSignal requested;
    /// Checks "ret"; null if the request has no answer.
    AnswerCheck answer;
};
