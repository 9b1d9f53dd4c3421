#pragma once

#include "server/storage/Storage.h"

#include <functional>

/// Prepares and inspects accounts through the server's own storage classes. A client that is logged in gets
/// the changes with its next reply.
class TestAccounts {
public:
    explicit TestAccounts(const std::string& databaseFile) : storage(databaseFile) {}

    /// The index of the account that this native id opens, which is created if need be. Twelve digits make a
    /// guest; any text that is not a number a signed-in account.
    server::UserId open(const std::string& nativeId);

    /// A signed-in player past the tutorial, with this nickname and `simpleMaze()`: someone to invade.
    server::UserId addPlayer(const std::string& nativeId);

    bool exists(server::UserId id) const { return storage.accounts.exists(id); }

    /// A copy, as in `account(id).user().gold()`. Throws if there is none.
    server::Account account(server::UserId id) const { return storage.accounts.find(id).value(); }
    std::string maze(server::UserId id) const { return storage.accounts.maze(id); }

    /// As in `edit(id, [](server::User user) { user.gold(0); })`.
    void edit(server::UserId id, const std::function<void(server::User)>& change);

    /// `flag` is a `UserFlag`.
    void setFlag(server::UserId id, int flag, bool value = true);
    void setStars(server::UserId id, int planet, int level, int stars);
    /// Also sets the league that goes with them.
    void setTrophies(server::UserId id, int trophies);
    /// The text is not checked.
    void setMaze(server::UserId id, const std::string& text);

    server::Storage storage;
};

/// Two loops joined by a bridge, with a monster of each of these kinds (at most five) in roster slots 0, 1...
/// Each monster stands for the roster entry of its place in `monsterKinds`, or for the one that `slots`
/// gives.
std::string simpleMaze(const std::vector<int>& monsterKinds = {0}, const std::vector<int>& slots = {});
