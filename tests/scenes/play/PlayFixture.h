#pragma once

#include "services/files/TextData.h"
#include "support/GameFixture.h"
#include "support/PlayDriver.h"
#include "support/UiFixture.h"

/// A signed-in player in an empty scene. Every way out of a play leads to another empty one.
class PlayFixture : public GameFixture {
protected:
    using Texts = std::vector<std::string>;

    void enter(const std::function<void(server::User)>& prepare = {})
    {
        if (prepare)
            server.edit(player.id, prepare);
        useEmptySceneFor({Route::Lobby, Route::Level, Route::Editor});
        startEmpty(player);
    }

    server::Account account() const { return server.account(player.id); }

    /// Of the result dialog, once it has counted up.
    Texts finalFigures()
    {
        waitForDialog();
        stepFor(1500);
        return visibleTexts(dialog());
    }

    /// The server refuses the next requests with that signal and category.
    template <class Category>
    void refuse(RemoteBindSignal signal, Category category, int times = 1)
    {
        tamper = [=](RemoteBindPayloadBaseRef<false> request) mutable {
            if (request.signal() == signal && request.category() == static_cast<int>(category) && times-- > 0)
                request.extra(std::string("nonsense"));
        };
    }

    /// Closes a refusal's alert with the back key, and answers the question that follows.
    void answerRefusal(int answer)
    {
        waitForText("An error occured");
        pressBack();
        waitForText(localized("send_again"));
        tap(answer);
    }

    PlayDriver play{*this};
};
