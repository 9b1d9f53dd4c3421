#pragma once

#include "foundation/text/constant_string.h"

/// The outcome of a request.
enum class RemoteBindResultCode {
    Okay = 0,
    /// Made by the client when no reply comes; the server sends all the others.
    NetworkUnreachable = 10,
    /// Made by the client too, for a reply that does not fit what the game reads; handled as a refusal.
    MalformedReply = 11,
    ServerInternalIssue = 20,
    /// "ret" holds the counter that the server expects.
    TransactionCounterError = 21,
    VersionIsNotCompatible = 22,
    ItemOwned = 101,
    ItemNotOwned = 102,
    DurationRemainGreater = 103,
    DurationRemainLesser = 104,
    UpgradePending = 105,
    TargetHaveShield = 106,
    LoginBlocked = 107,
    ConditionNotMatched = 108,
    CodeNotAvailable = 109,
    TargetNotFound = 110,
    GoldNotEnough = 120,
    RubyNotEnough = 121,
    FuelNotEnough = 122,
    SupplyNotEnough = 123,
    StartingItemNotEnough = 124,
};

/// The enumerator's name, as alerts and logs show it; "(unknown)" for values that have none.
libp::constant_string<char> nameOf(RemoteBindResultCode code);
