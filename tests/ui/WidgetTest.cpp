/*
 * Drives buttons, check boxes, push button groups and clipping views with simulated touches, then
 * checks what is drawn, which events fire and what state is left. Within a control the faces
 * differ in colour, so the colour at a point tells which state it shows. add() registers a control
 * in the fixture's panel and has its events appended to one shared list. takeEvents() empties that
 * list, so the next check sees only what came after it. Where a test removes nodes, it runs step()
 * before touching the screen again.
 */
#include "support/ErrorMatchers.h"
#include "support/UiFixture.h"
#include "ui/widgets/ClippingView.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButtonGroup.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Centred on Spot, a face covers x 250 to 350 and y 170 to 230, so a touch at Elsewhere misses it.
constexpr Size Face{100, 60};
constexpr Vec2 Spot{300, 200};
constexpr Vec2 Elsewhere{900, 600};
constexpr int Id = 1220000;

class Widgets : public TouchFixture {
public:
    static Node* face(Rgb color) { return libgx::createRectangle(Face, color); }

    /// Registers a control and notes its events as "<name> pressed" and so on.
    template <class T>
    T* add(int id, const std::string& name, T* control, Node& parent, const Place& where = at(Spot))
    {
        // Capturing by value copies the name, since these handlers outlive the string that add()
        // was given.
        control->on_pressed += [=, this](T*) { events.push_back(name + " pressed"); };
        control->on_clicked += [=, this](T*) { events.push_back(name + " clicked"); };
        control->on_canceled += [=, this](T*) { events.push_back(name + " canceled"); };
        return addControl(panel, id, parent, control, where);
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Panel& panel = *show(Panel::create(DesignSize));
    std::vector<std::string> events;

protected:
    void SetUp() override { panel.setPosition(DesignSize.center()); }
};

TEST_F(Widgets, AButtonIsClickedOnlyWhenTouchedAndReleasedOnIt)
{
    add(Id, "ok", Button::create(Face, face(colors::Red), face(colors::Blue)), panel);

    input().touchBegan(Spot);
    EXPECT_TRUE(shows(Spot, colors::Red));
    // The release lands on the corner (350, 230) and still makes a click, so the edge counts as
    // part of the button.
    input().touchEnded(Spot + Face.center());
    EXPECT_THAT(takeEvents(), ElementsAre("ok pressed", "ok clicked"));

    drag(Spot, Elsewhere);
    EXPECT_TRUE(shows(Spot, colors::Blue));
    EXPECT_THAT(takeEvents(), ElementsAre("ok pressed", "ok canceled"));

    // Sliding onto a button with a touch that began elsewhere neither presses nor clicks it.
    drag(Elsewhere, Spot);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, AButtonOfOneFaceStaysVisible)
{
    add(Id, "close", Button::create(face(colors::Red)), panel);
    EXPECT_TRUE(shows(Spot, colors::Red));
    // With only one face there is nothing to show in its place, so the press must not hide it.
    input().touchBegan(Spot);
    EXPECT_TRUE(shows(Spot, colors::Red));
    EXPECT_THAT([] { Button::create(Face, nullptr, nullptr); }, FailsWith("on is null"));
    EXPECT_THAT([] { Button::create(Face, face(colors::Red), nullptr); }, FailsWith("off is null"));
}

/// A builder may hand over the face of the resting state hidden, to show it later.
TEST_F(Widgets, AControlHidesTheFacesOfItsOtherStatesAndLeavesItsRestingFaceAlone)
{
    const auto hiddenFace = [] {
        Node* resting = face(colors::Red);
        resting->setVisible(false);
        return resting;
    };
    // Each case returns the resting face, hidden beforehand, and the other faces, which start
    // visible. Creating the control has to hide the others without making the resting one visible.
    const std::vector<std::function<std::pair<Node*, std::vector<Node*>>()>> cases{
        [&] {
            Node* on = face(colors::Green);
            Node* off = hiddenFace();
            Button::create(Face, on, off);
            return std::pair{off, std::vector{on}};
        },
        [&] {
            std::vector others{face(colors::Yellow), face(colors::Green), face(colors::Blue)};
            Node* unchecked = hiddenFace();
            CheckBox::create(Face, others[0], others[1], others[2], unchecked);
            return std::pair{unchecked, others};
        },
        [&] {
            Node* checked = face(colors::Green);
            Node* unchecked = hiddenFace();
            CheckBox::create(true, Face, checked, unchecked);
            return std::pair{unchecked, std::vector{checked}};
        },
        [&] {
            Node* on = face(colors::Green);
            Node* off = hiddenFace();
            PushButton::create(false, Face, on, off);
            return std::pair{off, std::vector{on}};
        },
    };
    for (std::size_t control = 0; control < cases.size(); ++control) {
        const auto [resting, others] = cases[control]();
        // The number in a failure message is the case: 0 for the button, 1 for the check box of
        // four faces, 2 for the immediate check box, 3 for the push button.
        EXPECT_FALSE(resting->isVisible()) << control;
        EXPECT_TRUE(std::ranges::none_of(others, &Node::isVisible)) << control;
    }
}

// Each step takes the topmost button out of play and taps the same point again, so the answers
// follow the drawing order from top to bottom. That order matches neither the ids nor the order in
// which the buttons were added.
TEST_F(Widgets, OfOverlappingControlsTheOneDrawnOnTopIsAskedFirst)
{
    Node& early = *addGroup(panel, at(0, 0));
    Button* plain = add(2, "plain", Button::create(Face), panel);
    Button* raised = add(4, "raised", Button::create(Face), panel, at(Spot).layered(1));
    Button* child = add(3, "child", Button::create(Face), *plain, centered());
    add(1, "behind", Button::create(Face), *plain, centered().layered(-1));
    // Layer 9 counts only among the children of `early`. The group itself lies beneath `plain`, so
    // this button is asked last.
    add(5, "early", Button::create(Face), early, at(Spot).layered(9));

    const auto touched = [&] {
        tap(Spot);
        // A tap notes the press before the click, so the first entry names the button. If none
        // answered, at() throws and the test fails.
        return takeEvents().at(0);
    };
    EXPECT_EQ(touched(), "raised pressed");
    raised->setVisible(false);
    EXPECT_EQ(touched(), "child pressed");
    child->setTouchable(false);
    EXPECT_EQ(touched(), "plain pressed");
    plain->setVisible(false);
    EXPECT_EQ(touched(), "behind pressed") << "a hidden ancestor doesn't count";
    // This takes `behind` along with its parent. With `raised` still hidden, only the button in
    // the group is left.
    plain->removeFromParent();
    step();
    EXPECT_EQ(touched(), "early pressed");
}

TEST_F(Widgets, AControlMayGoDuringItsGesture)
{
    add(Id, "gone", Button::create(Face), panel);
    input().touchBegan(Spot);
    // Leaving the scene and giving up the id are separate steps. Without the second, adding
    // another control under Id below would fail as a duplicate.
    marked(panel, Id).removeFromParent();
    unregisterControl(panel, Id);
    step();
    input().touchEnded(Spot);
    EXPECT_THAT(takeEvents(), ElementsAre("gone pressed"));

    add(Id, "close", Button::create(Face), panel);
    // The whole panel goes while its button's click is still being delivered. The second tap must
    // then find nothing to press.
    onClick(panel, Id, [&] { panel.removeFromParent(); });
    tap(Spot);
    step();
    tap(Spot);
    EXPECT_THAT(events, ElementsAre("close pressed", "close clicked"));
}

TEST_F(Widgets, AHitTestReplacesTheRectangle)
{
    int taps = 0;
    show(InteractiveNode::create(TouchHandler([&](Node*, Vec2) { ++taps; }),
                                 [](Node*, Vec2 point) { return point.dist(Spot) < 10; }));
    tap(Spot);
    // Both offsets are below 10, but the distance is about 12.7, so the hit test turns this tap
    // down.
    tap(Spot + Vec2(9, 9));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(InteractiveNode::create()->isTouchable());
}

TEST_F(Widgets, IdsAreUniqueAndTyped)
{
    Button* first = add(Id, "first", Button::create(Face), panel);
    // Plain and interactive nodes share one set of ids, so either way of adding a node fails on an
    // id that is taken.
    EXPECT_THAT([&] { panel.addMarkedNode(Id, Node::create()); }, FailsWith("Same key exists! 1220000"));
    EXPECT_THAT([&] { panel.addInteractiveNode(Id, Button::create(Face)); }, FailsWith("Same key exists!"));
    EXPECT_EQ(panel.getMarkedNode(Id), first);
    EXPECT_EQ(panel.getMarkedNode(Id + 1), nullptr);
    // The id exists but belongs to a button, which can't be toggled. The error has to name the id.
    EXPECT_THAT([&] { onToggle(panel, Id, [](bool) {}); }, FailsWith("1220000"));

    Node* second = Node::create();
    replaceMarkedNode(panel, Id, second);
    EXPECT_EQ(panel.getMarkedNode(Id), second);
    // The replacement takes over the place of the old node as well as its id.
    EXPECT_EQ(second->toWorldSpace({}), Spot);
}

TEST_F(Widgets, CommandsCarryNumbersInThePointerAndTheRestByAddress)
{
    constexpr Command<int> SetGold{1010000};
    constexpr Command<long long> SetTime{1020000};
    constexpr Command<> Clear{1030000};
    // The first type is the argument and the second the result, so this command takes nothing and
    // returns an int.
    constexpr Command<void, int> GetGold{1040000};
    int gold = 1;
    long long time = 0;
    addCommand(panel, SetGold, [&](int value) { gold = value; });
    addCommand(panel, SetTime, [&](long long value) { time = value; });
    addCommand(panel, Clear, [&] { time = 0; });
    addCommand(panel, GetGold, [&] { return gold; });

    sendCommand(panel, SetGold, -12);
    EXPECT_EQ(sendCommand(panel, GetGold), -12);
    // Invoked by its bare id, without a value, the handler receives 0.
    panel.invokeFunc(SetGold.id);
    EXPECT_EQ(gold, 0);
    // This value needs more than 32 bits, so passing it through an int would lose it.
    sendCommand(panel, SetTime, 1LL << 40);
    EXPECT_EQ(time, 1LL << 40);
    sendCommand(panel, Clear);
    EXPECT_EQ(time, 0);

    EXPECT_THAT([&] { addCommand(panel, Clear, [] {}); }, FailsWith("idx is duplicated"));
    EXPECT_THAT([&] { sendCommand(panel, SetGold + 1, 0); }, FailsWith("idx is not exists"));
}

// The faces are given as held while checked, checked, held while unchecked, unchecked. From the
// unchecked state a touch therefore shows blue and its release green; the next touch shows yellow
// and its release red.
TEST_F(Widgets, ACheckBoxShowsItsFourFacesAndFlipsOnRelease)
{
    using namespace colors;
    add(Id, "box", CheckBox::create(Face, face(Yellow), face(Green), face(Blue), face(Red)), panel);
    std::vector<bool> states;
    onToggle(panel, Id, [&](bool checked) { states.push_back(checked); });

    drag(Spot, Elsewhere);
    EXPECT_TRUE(shows(Spot, Red));
    EXPECT_THAT(takeEvents(), ElementsAre("box pressed", "box canceled"));
    for (const auto& [held, released] : {std::pair{Blue, Green}, {Yellow, Red}}) {
        input().touchBegan(Spot);
        EXPECT_TRUE(shows(Spot, held));
        input().touchEnded(Spot);
        EXPECT_TRUE(shows(Spot, released));
    }
    // Setting the state from code changes the face but doesn't call the toggle handler, so
    // `states` holds only the two changes made by touch.
    marked<CheckBox>(panel, Id).setChecked(true);
    EXPECT_TRUE(shows(Spot, Green));
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(Widgets, SettingACheckBoxShowsItsNormalFacesAndLeavesThePressedOnesAlone)
{
    using namespace colors;
    std::array<Node*, 4> faces{face(Yellow), face(Green), face(Blue), face(Red)};
    CheckBox* box = add(Id, "box", CheckBox::create(Face, faces[0], faces[1], faces[2], faces[3]), panel);
    const auto visible = [&] {
        std::vector<bool> shown;
        for (Node* one : faces)
            shown.push_back(one->isVisible());
        return shown;
    };

    box->setChecked(true);
    EXPECT_THAT(visible(), ElementsAre(false, true, false, false));
    box->setChecked(false);
    input().touchBegan(Spot);
    // Only the two normal faces, at 1 and 3, are swapped. The held face at 2 was shown by the
    // touch and stays until the gesture ends.
    box->setChecked(true);
    EXPECT_THAT(visible(), ElementsAre(false, true, true, false)) << "held: the pressed face stays as it was";
    box->setChecked(false);
    EXPECT_THAT(visible(), ElementsAre(false, false, true, true));
    EXPECT_THAT(takeEvents(), ElementsAre("box pressed"));
}

TEST_F(Widgets, AnImmediateCheckBoxFlipsWhenTouched)
{
    CheckBox* box =
        add(Id, "box", CheckBox::create(true, Face, face(colors::Green), face(colors::Red)), panel);
    // The flip happens on the press, so sliding off doesn't undo it. An immediate check box
    // reports neither a click nor a cancel, which leaves one event for each gesture.
    drag(Spot, Elsewhere);
    EXPECT_TRUE(shows(Spot, colors::Green));
    tap(Spot);
    EXPECT_FALSE(box->isChecked());
    EXPECT_THAT(events, ElementsAre("box pressed", "box pressed"));
}

// The parameter tells whether the buttons switch on the press (true) or on the release (false).
class Groups : public Widgets, public testing::WithParamInterface<bool> {};

TEST_P(Groups, KeepExactlyOneButtonOn)
{
    const bool immediate = GetParam();
    std::vector<PushButton*> buttons;
    for (const float x : {100.F, 300.F, 500.F}) {
        auto* button = PushButton::create(immediate, Face, face(colors::Green), face(colors::Red));
        buttons.push_back(add(static_cast<int>(x), "tab", button, panel, at(x, 100)));
    }
    // Three buttons have the indices 0 to 2, so 3 is refused as the button to start with.
    EXPECT_THAT([&] { PushButtonGroup::create(immediate, 3, buttons); },
                FailsWith("PushButtonGroup::create"));
    PushButtonGroup* group = panel.addChild(PushButtonGroup::create(immediate, 0, buttons));
    std::vector<int> changes;
    group->on_changed += [&](int index) { changes.push_back(index); };

    tap(*buttons[2]);
    EXPECT_EQ(takeEvents().size(), immediate ? 1 : 2);
    // The button that is on doesn't answer another tap, so a user can't turn the last one off.
    tap(*buttons[2]);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(shows({100, 100}, colors::Red));
    EXPECT_TRUE(shows({500, 100}, colors::Green));

    // Sliding off cancels a button that waits for the release, so 2 stays pressed. An immediate
    // one has already switched to 1.
    drag({300, 100}, Elsewhere);
    EXPECT_EQ(group->getPressedButton(), immediate ? 1 : 2);

    // A change from code isn't announced, so no 0 appears in `changes`. The refused index -1 must
    // leave button 0 on.
    group->setPressedButton(0);
    EXPECT_THROW(group->setPressedButton(-1), std::out_of_range);
    EXPECT_EQ(std::ranges::count_if(buttons, &PushButton::isChecked), 1);
    EXPECT_TRUE(buttons[0]->isChecked());

    // Once the group is gone, its former buttons no longer report changes through it.
    group->removeFromParent();
    step();
    tap(*buttons[1]);
    EXPECT_EQ(changes, immediate ? std::vector({2, 1}) : std::vector({2}));
}

/// Turned off from outside, the pressed button comes back on when it is touched, rather than being turned off
/// again by its own group, which would leave none on while naming it pressed.
TEST_P(Groups, ThePressedButtonTurnedOffFromOutsideComesBackOnWhenTouched)
{
    std::vector<PushButton*> buttons;
    for (const float x : {100.F, 300.F}) {
        auto* button = PushButton::create(GetParam(), Face, face(colors::Green), face(colors::Red));
        buttons.push_back(add(static_cast<int>(x), "tab", button, panel, at(x, 100)));
    }
    PushButtonGroup* group = panel.addChild(PushButtonGroup::create(GetParam(), 0, buttons));
    std::vector<int> changes;
    group->on_changed += [&](int index) { changes.push_back(index); };

    buttons[0]->setChecked(false);
    tap(*buttons[0]);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_EQ(group->getPressedButton(), 0);
    // The touch is announced even though the group's index was 0 all along.
    EXPECT_THAT(changes, ElementsAre(0));
}

INSTANTIATE_TEST_SUITE_P(Immediate, Groups, testing::Bool());

// The content stays centred on (400, 400) and covers x 100 to 700, while the window shows x 300 to
// 500 of it. The blue face lies around (200, 400), outside the window at first.
TEST_F(Widgets, AClippingViewMovesItsWindowOverRestingContent)
{
    Panel* content = Panel::create({600, 300});
    place(*content, libgx::createRectangle({600, 300}, colors::Red));
    place(*content, face(colors::Blue), centered(-200, 0));
    ClippingView* view = place(panel, ClippingView::create(content, Size{200, 100}), at(400, 400));
    EXPECT_TRUE(shows({495, 445}, colors::Red));
    EXPECT_TRUE(shows({200, 400}, colors::Black));

    // The window now covers x 100 to 300. The blue face appears where it always was, which shows
    // that the content didn't move.
    view->setClippingPos({-200, 0});
    EXPECT_TRUE(shows({400, 400}, colors::Black));
    EXPECT_TRUE(shows({200, 400}, colors::Blue));

    // Inverted, the view hides what is inside the window and shows the content around it.
    view->setInverted(true);
    EXPECT_TRUE(shows({400, 400}, colors::Red));
    EXPECT_TRUE(shows({200, 400}, colors::Black));
}

TEST_F(Widgets, AClippingViewPassesOnOnlyGesturesThatBeginOnItsPanel)
{
    Panel* content = Panel::create({600, 300});
    addControl(*content, Id, *content, Button::create(Face));
    int clicks = 0;
    onClick(*content, Id, [&] { ++clicks; });
    // The same id is used in the content and in the outer panel without a clash, because each
    // panel keeps its own ids.
    ClippingView* view = addControl(panel, Id, panel, ClippingView::create(content, Size{10, 10}), at(0, 0));
    view->setContentSize(DesignSize);
    // The panel now covers x 0 to 600 and y 50 to 350. Elsewhere, at (900, 600), is off it.
    content->setPosition(Spot);

    tap(Spot + Vec2(40, 0));
    drag(Elsewhere, Spot);
    EXPECT_EQ(clicks, 1) << "a release after a start off the panel is no click of the button pressed last";

    view->removeInteractiveNode(ClippingView::ContentId);
    tap(Spot);
    EXPECT_EQ(clicks, 2) << "the view passes gestures to its own panel, not through its id map";
}

} // namespace
