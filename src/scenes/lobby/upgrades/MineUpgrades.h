#pragma once

class BaseSceneEx;
class LobbyNotices;
class Panel;

/// The dialog in which the mine's three lines are upgraded, one at a time: a purchase starts an upgrade for
/// gold, or finishes the running one for rubies. A `kind` is a `MineKind`.
class MineUpgrades {
public:
    MineUpgrades(BaseSceneEx& scene, LobbyNotices& notices);
    MineUpgrades(const MineUpgrades&) = delete;
    MineUpgrades& operator=(const MineUpgrades&) = delete;

    void showUpgradeMine();

private:
    /// The price button of each line.
    void bindUpgradeMine(const Panel& dialog);
    void buy(int kind);
    void showPurchase(int kind, bool started);
    void refreshLine(int kind, int level, bool running);

    BaseSceneEx& scene;
    LobbyNotices& notices;
    /// Null while it is closed.
    Panel* mineDialog = nullptr;
};
