/*
 * Turns a result code into the text of its enumerator through one switch, with a fixed fallback
 * for numbers that no enumerator has.
 */
#include "records/remote/RemoteBindResultCode.h"

libp::constant_string<char> nameOf(RemoteBindResultCode code)
{
    // Each case pairs an enumerator with its own spelling by hand, so a renamed or added code
    // needs the same change here. As the switch has a default, a compiler's usual check for
    // unhandled enumerators stays silent, and a forgotten code shows up only as the fallback text.
    switch (code) {
    case RemoteBindResultCode::Okay: return "Okay";
    case RemoteBindResultCode::NetworkUnreachable: return "NetworkUnreachable";
    case RemoteBindResultCode::MalformedReply: return "MalformedReply";
    case RemoteBindResultCode::ServerInternalIssue: return "ServerInternalIssue";
    case RemoteBindResultCode::TransactionCounterError: return "TransactionCounterError";
    case RemoteBindResultCode::VersionIsNotCompatible: return "VersionIsNotCompatible";
    case RemoteBindResultCode::ItemOwned: return "ItemOwned";
    case RemoteBindResultCode::ItemNotOwned: return "ItemNotOwned";
    case RemoteBindResultCode::DurationRemainGreater: return "DurationRemainGreater";
    case RemoteBindResultCode::DurationRemainLesser: return "DurationRemainLesser";
    case RemoteBindResultCode::UpgradePending: return "UpgradePending";
    case RemoteBindResultCode::TargetHaveShield: return "TargetHaveShield";
    case RemoteBindResultCode::LoginBlocked: return "LoginBlocked";
    case RemoteBindResultCode::ConditionNotMatched: return "ConditionNotMatched";
    case RemoteBindResultCode::CodeNotAvailable: return "CodeNotAvailable";
    case RemoteBindResultCode::TargetNotFound: return "TargetNotFound";
    case RemoteBindResultCode::GoldNotEnough: return "GoldNotEnough";
    case RemoteBindResultCode::RubyNotEnough: return "RubyNotEnough";
    case RemoteBindResultCode::FuelNotEnough: return "FuelNotEnough";
    case RemoteBindResultCode::SupplyNotEnough: return "SupplyNotEnough";
    case RemoteBindResultCode::StartingItemNotEnough: return "StartingItemNotEnough";
    // An enum class can hold any int, so a cast number such as 12 matches no case and lands here.
    default: return "(unknown)";
    }
}
