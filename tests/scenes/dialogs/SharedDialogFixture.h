#pragma once

#include "builders/dialogs/UpperBar.h"
#include "support/GameFixture.h"

/// A scene with nothing but an upper bar, from which the tests open the dialogs.
class SharedDialogFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;

    void enter(TestPlayer& who)
    {
        startEmpty(who);
        Panel* bar = scene().addChild(NodeBuilder::createBasicMenu());
        scene().addMarkedNode(BaseSceneEx::UpperBarId, bar);
    }

    void enter(const std::function<void(server::User)>& prepare = {})
    {
        if (prepare)
            server.edit(player.id, prepare);
        enter(player);
    }

    /// Also waits for what follows from the tap: the shell's answer, a server call, a change of dialogs.
    void choose(int id)
    {
        tap(id);
        step(3);
        settle();
    }

    std::vector<std::string> barTexts() const
    {
        return visibleTexts(*scene().getMarkedNode(BaseSceneEx::UpperBarId));
    }
    std::vector<std::string> dialogTexts() const { return visibleTexts(dialog()); }
    bool dialogShows(const std::string& text) const { return std::ranges::count(dialogTexts(), text) > 0; }
};
