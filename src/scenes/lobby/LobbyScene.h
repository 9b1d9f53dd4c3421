#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "scenes/lobby/gold/MineGauge.h"
#include "scenes/lobby/notices/LobbyNotices.h"
#include "scenes/lobby/planet/PlanetView.h"
#include "scenes/lobby/tutorial/LobbyTutorial.h"
#include "scenes/lobby/upgrades/MineUpgrades.h"
#include "scenes/lobby/upgrades/MonsterUpgrades.h"

/// The home screen: the player's own maze, the mine, and the ways to everything else. Each visit builds it
/// anew from the session, and it only ever shows what the server has granted.
class LobbyScene final : public BaseSceneEx {
public:
    static LobbyScene* create();

    bool init() override;
    void update(float seconds) override;
    /// Closes the top dialog or, without one, offers to quit.
    bool onEscaped() override;
    BaseSceneEx* create_inst() override { return create(); }
    /// Leaving the lobby draws nothing over it.
    void initLoadingScreen() override {}
    /// Claims rubies that the player has traded for outside the game.
    void onCurrencyExchange(int amount) override;

    LobbyTutorial& getTutorial() { return tutorial; }

private:
    void initInterface();
    void initBackground(engine::Node& layer);
    void initMap();
    void showOpening();
    void showTitle();
    void showNews();
    void showQuitPopup();

    // LobbySceneHud.cpp
    void initUserInterface(engine::Node& hud);

    void initNavigation(engine::Node& hud);
    void openPlanets();
    void openOutfits();
    void openEditor();

    PlanetView planet{*this};
    MineGauge gauge{*this};
    LobbyNotices notices{*this};
    MineUpgrades mineUpgrades{*this, notices};
    MonsterUpgrades monsterUpgrades{*this, planet, notices};
    LobbyTutorial tutorial{*this, planet, monsterUpgrades};
};
