#pragma once

#include "support/GameFixture.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"

/// The game, signed in, on an empty scene from which every route but the start-up leads to another.
class EmptySceneFixture : public GameFixture {
protected:
    EmptySceneFixture()
    {
        useEmptySceneFor({Route::Lobby, Route::Level, Route::Play});
        start();
        requests.clear();
    }

    /// A square of 100 points on the top surface that notes what happens to it in `events`.
    Button* addButton(int key, engine::Vec2 position)
    {
        Button* button = place(scene(), Button::create({100, 100}), at(position));
        scene().addSurfaceNode(key, button);
        button->on_clicked += [this, key](Button*) { events.push_back("click " + std::to_string(key)); };
        button->on_canceled += [this, key](Button*) { events.push_back("cancel " + std::to_string(key)); };
        return button;
    }

    /// A callback that notes its call.
    auto noting(const std::string& event)
    {
        return [this, event](const auto&...) { events.push_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};
