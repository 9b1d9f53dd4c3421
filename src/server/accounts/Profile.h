#pragma once

#include "server/Types.h"

/// What a client may say about its own player.
namespace server::profile {

/// Takes only the flags that the client owns.
void setFlags(User user, long long flags);

/// Never refuses, since that would end the client's start-up: keeps what the game can draw, cut to length.
void setNickname(User user, std::string_view text);

} // namespace server::profile
