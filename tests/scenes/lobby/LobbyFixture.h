#pragma once

#include "builders/dialogs/UpperBar.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyIds.h"
#include "scenes/lobby/LobbyScene.h"
#include "services/files/TextData.h"
#include "support/GameFixture.h"

#include <algorithm>

/// The real lobby of a player with two walkers in the maze; the ways out of it lead to empty scenes.
class LobbyFixture : public GameFixture {
protected:
    static constexpr int Gold = 20'000;
    static constexpr int Rubies = 500;

    LobbyFixture()
    {
        useEmptySceneFor({Route::Level, Route::Play, Route::Editor});
        server.setMaze(player.id, simpleMaze({MonsterKind::Walker, MonsterKind::Walker}));
        prepare([](server::User account) {
            account.gold(Gold);
            account.ruby(Rubies);
        });
    }

    void prepare(const std::function<void(server::User)>& change) { server.edit(player.id, change); }

    void enter()
    {
        start();
        settle();
    }

    /// Leaves and comes back.
    void revisit()
    {
        goTo(Route::Level);
        goTo(Route::Lobby);
        settle();
    }

    /// Also waits for what follows from the tap: the shell's answer, a server call, a change of dialogs.
    void choose(int id)
    {
        tap(id);
        for (int round = 0; round < 2; ++round) {
            step(3);
            settle();
        }
    }

    /// Has the server refuse every request that has a category, until `tamper` is cleared.
    void refuseRequests()
    {
        tamper = [](RemoteBindPayloadBaseRef<false> request) { request.category(-1); };
    }

    void winAllStars(int planet)
    {
        for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
            server.setStars(player.id, planet, level, AppConst::MaxStars);
    }

    /// The id of the button of the first or the second monster on the board.
    int monsterButton(int number = 0) const
    {
        int id = lobby::FirstMonsterButton;
        while (!scene().getMarkedNode(id) || number-- > 0)
            ++id;
        return id;
    }

    std::vector<std::string> textsOf(int id) const { return visibleTexts(node(id)); }
    bool dialogShows(const std::string& text) const
    {
        return dialogCount() > 0 && std::ranges::count(visibleTexts(dialog()), text) > 0;
    }

    /// On the server and on the upper bar.
    void expectBalance(int gold, int rubies)
    {
        auto account = server.account(player.id);
        EXPECT_EQ(account.user().gold(), gold);
        EXPECT_EQ(account.user().ruby(), rubies);
        EXPECT_THAT(textsOf(BaseSceneEx::UpperBarId),
                    testing::IsSupersetOf({std::to_string(gold), std::to_string(rubies)}));
    }
};
