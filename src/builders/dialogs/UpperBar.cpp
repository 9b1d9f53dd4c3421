/*
 * Builds the bars along the top of the screen, each larger one by adding counters and buttons to
 * the smaller. Every counter is a frame with an icon, and registers a command on the bar that
 * redraws its value. Callers never touch the frames: they send commands, with counts scaled up by
 * CounterScale and scaled down again here. The handlers refer to frames that are children of the
 * bar.
 */
#include "builders/dialogs/UpperBar.h"

#include "builders/dialogs/TextNodes.h"
#include "engine/app/Director.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "ui/Helper.h"
#include "ui/widgets/Controls.h"

using engine::Node;
using namespace upper_bar;

namespace {

/// Counters are docked by this size, whatever the size of their picture.
constexpr engine::Size CounterSize{200, 86};

Node& addCounterFrame(Panel& bar, Dock side, float dx)
{
    const auto position = libgx::getRelativePos(bar.getContentSize(), CounterSize, side | Dock::Top, {dx, 0});
    return *addSprite(bar, "lobby_frame_text.png", at(position));
}

// Places the icon by its unscaled size against CounterSize, not against the frame's picture. A
// scale set afterwards, as for the ruby, doesn't move the point worked out here.
Node* addCounterIcon(Node& frame, const std::string& picture, engine::Vec2 offset)
{
    Node* icon = createSprite(picture);
    return place(frame, icon,
                 at(libgx::getRelativePos(CounterSize, icon->getContentSize(), Dock::Left, offset)));
}

/// Built anew on every call, the fuel's on every frame too.
void showText(Node& frame, const std::string& text, float dx)
{
    replaceChild(frame, DisplayTag::Value, NodeBuilder::buildTextNode(FontId::Digits, text),
                 centered(dx, 0).scaled(0.67F));
}

// Whole division drops the fraction: 1299 reads 12, and the count goes up only at 1300.
void showScaledCount(Node& frame, std::intptr_t scaledCount)
{
    showText(frame, std::to_string(scaledCount / CounterScale), 11);
}

void addShopButton(Panel& bar, int id, float x)
{
    addControl(bar, id, bar, createButton("lobby_btn_shop"), docked(Dock::Left, x, -3).scaled(0.8333F));
}

void addGoldCounter(Panel& bar)
{
    Node& frame = addCounterFrame(bar, Dock::Left, 30);
    // Marked so that it can be found from outside by GoldIcon, and raised above siblings of the
    // default order.
    Node* icon = addCounterIcon(frame, "icon_gold.png", {-30, 0});
    icon->setZOrder(1);
    bar.addMarkedNode(GoldIcon, icon);
    addCommand(bar, Gold, [&frame](std::intptr_t scaledCount) { showScaledCount(frame, scaledCount); });
}

void addRubyCounter(Panel& bar)
{
    Node& frame = addCounterFrame(bar, Dock::Left, 240);
    addCounterIcon(frame, "icon_ruby.png", {-130, 0})->setScale(0.5F);
    addCommand(bar, Rubies, [&frame](std::intptr_t scaledCount) { showScaledCount(frame, scaledCount); });
    addShopButton(bar, RubyShopButton, 404);
}

void addFuelCounter(Panel& bar)
{
    Node& frame = addCounterFrame(bar, Dock::Left, 484);
    addCounterIcon(frame, "icon_fuel.png", {-25, 2});
    addCommand(bar, Fuel, [&frame](std::intptr_t scaledCount) {
        // Any negative count means unlimited, and the test must come before the division:
        // UnlimitedFuel arrives as -100 and would be written as -1. The infinity picture takes the
        // same tag as the text, so count, picture and countdown replace one another.
        if (scaledCount < 0)
            replaceChild(frame, DisplayTag::Value, createSprite("icon_inf.png"));
        else
            showScaledCount(frame, scaledCount);
    });
    addCommand(bar, ShowFuelCountdown, [&frame](long long ms) {
        // A wait that is already over reads 00:00: written figure by figure, it would read "00:0-5".
        const libp::TimeSpanByMinutes wait(ms);
        showText(frame, Helper::toClockText(wait.minutes(), wait.seconds()), 0);
    });
    addShopButton(bar, FuelShopButton, 648);
}

// The badge has a tag of its own, so new trophy text leaves it in place. Its size is scaled before
// docking because the content size ignores the node's scale; with the full size it would sit too
// far from the right edge.
void showLeagueBadge(Node& frame, int league)
{
    constexpr float Scale = 0.4F;
    Node* badge = createSprite(AppConst::IconLeague(league));
    const auto position =
        libgx::getRelativePos(CounterSize, badge->getContentSize() * Scale, Dock::Right, {30, 0});
    replaceChild(frame, DisplayTag::Badge, badge, at(position).scaled(Scale));
}

void addTrophyCounter(Panel& bar)
{
    Node& frame = addCounterFrame(bar, Dock::Right, -205);
    addCounterIcon(frame, "icon_trophy_on.png", {-25, 0});
    addCommand(bar, ShowStanding, [&frame](const Standing& standing) {
        showText(frame, std::to_string(standing.trophies), 5);
        showLeagueBadge(frame, standing.league);
    });
}

// The button's size is scaled along with both pictures, so that it matches what is drawn.
void addCornerButton(Panel& bar, int id, const std::string& icon, float dx)
{
    constexpr float Scale = 0.6F;
    Node* on = createSprite("lobby_btn0_on.png");
    Node* off = createSprite("lobby_btn0_off.png");
    on->setScale(Scale);
    off->setScale(Scale);
    Button* button = Button::create(on->getContentSize() * Scale, on, off);
    addSprite(*addControl(bar, id, bar, button, docked(Dock::Right | Dock::Top, dx, 6)), icon);
}

} // namespace

// A count of 12 is sent as 1200 and shown as 12 again. The scale's type makes the product a
// std::intptr_t, as the command expects.
void upper_bar::showCount(InteractiveNode& bar, Counter counter, int count)
{
    sendCommand(bar, counter, count * CounterScale);
}

// Takes the visible width at the time of the call; counters are docked against that width as they
// are added.
Panel* NodeBuilder::createEditMenu()
{
    Panel* bar = Panel::create({engine::visibleSize().width, Height});
    addGoldCounter(*bar);
    return bar;
}

Panel* NodeBuilder::createBasicMenu()
{
    Panel* bar = createEditMenu();
    addRubyCounter(*bar);
    addFuelCounter(*bar);
    return bar;
}

// Right-docked parts are spaced by hand: options at the edge, league 86 further in, the trophy
// counter at 205.
Panel* NodeBuilder::createLobbyMenu()
{
    Panel* bar = createBasicMenu();
    addTrophyCounter(*bar);
    addCornerButton(*bar, OptionsButton, "lobby_icon_conf.png", 0);
    addCornerButton(*bar, LeagueButton, "icon_trophy_off.png", -86);
    return bar;
}
