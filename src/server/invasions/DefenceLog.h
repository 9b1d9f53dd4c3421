#pragma once

#include "server/invasions/AttackReport.h"
#include "server/storage/Storage.h"

namespace server {

/// What attacks leave behind for the defender: a row with a replay each, and the skulls of the dead stock.
class DefenceLog {
public:
    /// Further deaths leave nothing until these have been collected.
    static constexpr int MaxSkulls = 100;

    explicit DefenceLog(Storage& storage) : storage(storage) {}

    void add(const Standing& attacker, const Outcome& outcome, const AttackReport& report);

    /// Records of `DefenceUserDataBaseRef`, oldest first.
    libp::DynamicList rowsSince(UserId defender, long long time) const;

    /// The replay text with a closing zero. Only the defender gets it.
    libp::shared_buf replay(UserId defender, AttackId attack) const;

private:
    libp::shared_buf replayText(UserId defender, const ReplayData& recorded) const;
    void leaveSkulls(UserId defenderId, std::vector<std::string> positions, int deaths);

    Storage& storage;
};

} // namespace server
