/*
 * Checks who hears a touch or key, in which order, and who stops hearing it. The tests attach
 * logging listeners to nodes of the scene or the overlay, send input through the dispatcher and
 * compare the string that the listeners wrote together. A touch is one sequence from began to
 * ended or cancelled, and what a listener returns at its start decides whether it hears the rest.
 */
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Input : public EngineFixture {
protected:
    /// Logs touches as the letter followed by v (began), > (moved), ^ (ended) or x (cancelled).
    TouchListener touchLogger(char letter, bool takes = true, bool swallows = false)
    {
        // Makes one handler per phase, each of which appends two characters; with letter 'a' and
        // phase 'v' the log grows by "av".
        const auto note = [this, letter](char phase) {
            return [this, letter, phase](const Touch&) { log += {letter, phase}; };
        };
        const auto began = [takes, logIt = note('v')](const Touch& touch) {
            logIt(touch);
            return takes;
        };
        return {began, note('>'), note('^'), note('x'), swallows};
    }

    KeyListener keyLogger(char letter, bool swallows = false)
    {
        // Key handlers also append the number of the key, so a press of Key::Back by 's' reads
        // "sv6".
        const auto note = [this, letter](char phase) {
            return [this, letter, phase](Key key) {
                log += std::string{letter, phase} + std::to_string(int(key));
            };
        };
        return {note('v'), note('^'), swallows};
    }

    Node& newNode(int z = 0) { return *scene().addChild(Node::create(), z); }
    // Empties the log as it returns it, so that the next expectation sees only what came after.
    std::string takeLog() { return std::exchange(log, {}); }

    std::string log;
};

// Overlay first, then the scene from high z to low. Within m's subtree the child at z 0 comes
// before m and the one at -1 after it, and the scene itself is last. The node of '?' is not in the
// scene and hears nothing. As no listener takes the touch, no end is logged.
TEST_F(Input, ListenersHearFrontToBack)
{
    Node& middle = newNode(1);
    input().addTouchListener(middle, touchLogger('m', false));
    input().addTouchListener(*middle.addChild(Node::create(), -1), touchLogger('b', false));
    input().addTouchListener(director.getOverlay(), touchLogger('o', false));
    input().addTouchListener(newNode(2), touchLogger('f', false));
    input().addTouchListener(*middle.addChild(Node::create()), touchLogger('c', false));
    input().addTouchListener(scene(), touchLogger('s', false));
    input().addTouchListener(*Node::create(), touchLogger('?', false));

    tap({1, 1});
    EXPECT_EQ(log, "ovfvcvmvbvsv");
}

// Swallowing counts only together with taking: b swallows but declines, so c still hears the
// touch, while c takes it and keeps it from d. The move before any touch began reaches no
// listener.
TEST_F(Input, OnlyThoseThatTookATouchHearTheRestOfIt)
{
    input().addTouchListener(newNode(1), touchLogger('d'));
    input().addTouchListener(newNode(2), touchLogger('c', true, true));
    input().addTouchListener(newNode(3), touchLogger('b', false, true));
    input().addTouchListener(newNode(4), touchLogger('a'));

    input().touchMoved({0, 0});
    input().touchBegan({1, 1});
    input().touchMoved({2, 2});
    input().touchEnded({2, 2});
    EXPECT_EQ(takeLog(), "avbvcva>c>a^c^");

    input().touchBegan({1, 1});
    input().cancelTouches();
    // The cancel has already closed the touch, so this end finds no listener.
    input().touchEnded({1, 1});
    EXPECT_EQ(takeLog(), "avbvcvaxcx");
}

TEST_F(Input, FingersAreFollowedApart)
{
    std::vector<float> ends;
    input().addTouchListener(scene(),
                             {.onBegan = [](const Touch& touch) { return touch.id == 2; },
                              .onEnded = [&](const Touch& touch) { ends.push_back(touch.location.x); }});
    input().touchBegan({1, 0}, 1);
    input().touchBegan({2, 0}, 2);
    input().touchEnded({10, 0}, 1);
    input().touchEnded({20, 0}, 2);
    EXPECT_EQ(ends, std::vector<float>{20});
}

// The listener at z 2 changes the list while the touch is being handed round. Neither the removed
// 'a' nor the new 'n' hears this touch, but the overlay's listener took it and still gets its end.
TEST_F(Input, AHandlerMayRemoveAllListenersButTheOverlayKeepsItsOwn)
{
    input().addTouchListener(director.getOverlay(), touchLogger('o'));
    input().addTouchListener(newNode(1), touchLogger('a'));
    input().addTouchListener(newNode(2), {.onBegan = [this](const Touch&) {
                                 input().removeAllListeners();
                                 input().addTouchListener(newNode(), touchLogger('n'));
                                 return true;
                             }});
    tap({1, 1});
    EXPECT_EQ(takeLog(), "ovo^");

    input().removeListeners(director.getOverlay());
    tap({1, 1});
    EXPECT_EQ(takeLog(), "nvn^");
}

TEST_F(Input, AListenerGoesWithItsNodeEvenInTheMiddleOfATouch)
{
    Node& node = newNode();
    input().addTouchListener(node, touchLogger('a'));
    input().touchBegan({1, 1});
    node.removeFromParent();
    // The node is detached but its touch is still open; neither this move nor the end after a full
    // frame may reach it.
    input().touchMoved({2, 2});
    step();
    input().touchEnded({2, 2});
    EXPECT_EQ(log, "av");
}

TEST_F(Input, AKeyThatAnOverlaySwallowedNeverReachesTheScene)
{
    input().addKeyListener(scene(), keyLogger('s'));
    Node* box = director.getOverlay().addChild(Node::create());
    input().addKeyListener(*box, keyLogger('o', true));

    input().keyPressed(Key::Back);
    box->removeFromParent();
    // The scene never heard the press, so it must not hear the release either, even though the box
    // that swallowed it is gone.
    input().keyReleased(Key::Back);
    EXPECT_EQ(takeLog(), "ov6");

    press(Key::Back);
    EXPECT_EQ(takeLog(), "sv6s^6");
}

} // namespace
