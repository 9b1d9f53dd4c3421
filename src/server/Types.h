#pragma once

#include "records/LocalUserDataBaseRef.h"

namespace server {

/// A request, a reply or a user's data.
using Record = libp::DynamicMap<std::string>;

/// What the rules work on: the record that the client is sent.
using User = LocalUserDataBaseRef<false>;
using ConstUser = LocalUserDataBaseRef<true>;

using UserId = long long;
constexpr UserId NoUser = -1;

/// A row of a defence log, and its replay. Always positive.
using AttackId = long long;

} // namespace server
