#pragma once

#include "records/remote/RemoteBindResultBaseRef.h"

#include <functional>
#include <vector>

/// Good only during the callback that is given it.
using ServerResult = RemoteBindResultBaseRef<false>;
using ResultHandler = std::function<void(ServerResult)>;

/// The key of the text that explains one refusal to the player.
struct RefusalText {
    RemoteBindResultCode code;
    const char* key;
};
using RefusalTexts = std::vector<RefusalText>;

namespace Refusal {
constexpr RefusalText NoGold{RemoteBindResultCode::GoldNotEnough, "you_need_more_gems"};
constexpr RefusalText NoRubies{RemoteBindResultCode::RubyNotEnough, "you_need_more_golds"};
} // namespace Refusal

inline bool isOkay(ServerResult result)
{
    return result.code() == RemoteBindResultCode::Okay;
}
