/*
 * Checks that the arrow keys act as touches on the steering zones, and only while the board is in
 * play. The fixture opens a level and pays for it but leaves the start to each test, so the state
 * before the start can be tested too.
 */
#include "desktop/keys.h"

#include "desktop/overlays/Overlay.h"
#include "desktop/overlays/ShellDialogs.h"
#include "support/GameFixture.h"
#include "support/PlayDriver.h"
#include "ui/widgets/Controls.h"

using engine::Key;

namespace {

class ArrowKeys : public GameFixture {
protected:
    ArrowKeys()
    {
        startEmpty();
        desktop::bindKeys();
        play.openLevel(0, 0);
        play.payFuel();
        // The listener counts touches that reach the scene and claims them.
        input().addTouchListener(*scene().addChild(engine::Node::create()),
                                 {.onBegan = [this](const engine::Touch&) { return ++touches > 0; }});
    }

    bool isHeld(Steering steering) const { return node<Button>(zoneOf(steering)).isPressed(); }

    bool touchesTheScene(Key key)
    {
        const int before = touches;
        input().keyPressed(key);
        input().keyReleased(key);
        return touches > before;
    }

    PlayDriver play{*this};
    int touches = 0;
};

TEST_F(ArrowKeys, HoldTheirZonesEvenWhenTheyOverlap)
{
    play.start();
    stepFor(500);

    input().keyPressed(Key::Left);
    EXPECT_TRUE(isHeld(Steering::Reverse));
    // Right goes down before Left comes up, so each key needs a touch of its own: releasing one
    // must not let go of the other.
    input().keyPressed(Key::Right);
    input().keyReleased(Key::Left);
    EXPECT_FALSE(isHeld(Steering::Reverse));
    EXPECT_TRUE(isHeld(Steering::Rotate));
    input().keyReleased(Key::Right);
    EXPECT_FALSE(isHeld(Steering::Rotate));
}

TEST_F(ArrowKeys, TouchNothingUnlessTheBoardIsBeingPlayed)
{
    EXPECT_FALSE(touchesTheScene(Key::Right));
    play.start();
    stepFor(500);
    EXPECT_TRUE(touchesTheScene(Key::Right));
    EXPECT_FALSE(touchesTheScene(Key::Up));

    // An open overlay suspends the keys, as does leaving play with Back further down.
    desktop::Overlay& overlay = desktop::Overlay::show(desktop::createPurchaseDialog());
    EXPECT_FALSE(touchesTheScene(Key::Right));
    overlay.close(false);

    pressBack();
    stepFor(500);
    EXPECT_FALSE(touchesTheScene(Key::Right));
}

} // namespace
