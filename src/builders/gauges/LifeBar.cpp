/*
 * Builds a life bar with a heart and three stars. Its Redraw handler takes the life and updates
 * the fill, the visible stars and the number on the heart together. The maximum is captured when
 * the bar is built, so another maximum needs a new bar.
 */
#include "builders/gauges/LifeBar.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/gauges/BarParts.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"

using namespace engine;
using namespace life_bar;

namespace {

constexpr float Scale = 1.2F;
constexpr float BarWidth = 151;

void addStars(Panel& gauge)
{
    for (int i = 0; i < StarCount; ++i) {
        // Puts the stars at x 31, 88 and 145.
        const auto x = static_cast<float>(57 * i + 31);
        gauge.addMarkedNode(FirstStar + i, addSprite(gauge, "play_lifebar_star.png", at(x, 25)));
    }
}

void showStars(const Panel& gauge, int life, int maximum)
{
    // The star rule takes only a maximum above 0; without one, the bar keeps the star that it never loses.
    const int stars = maximum > 0 ? AppConst::ValueStarFromLife(life, maximum) : 1;
    for (int i = 0; i < StarCount; ++i)
        marked(gauge, FirstStar + i).setVisible(i < stars);
}

} // namespace

Panel* NodeBuilder::createLifeBar(int maximum)
{
    Panel* gauge = Panel::create({228, 84});
    gauge->setScale(Scale);
    addSprite(*gauge, "play_lifebar_back.png");
    ClippingView* bar = place(*gauge, createBar("play_lifebar_front.png"), centered(3, 0));
    // The inverse scale cancels the gauge's 1.2, so the heart shows at its own size.
    Sprite* heart = addSprite(*gauge, "icon_heart_ex.png", at(30, 42).scaled(1 / Scale));
    addStars(*gauge);

    addCommand(*gauge, Redraw, [=](int life) {
        fillBar(*bar, BarWidth, life, maximum);
        showStars(*gauge, life, maximum);
        // Replacing under one tag keeps a single number on the heart.
        replaceChild(*heart, DisplayTag::Value,
                     NodeBuilder::buildTextNode(FontId::Small, std::to_string(life)),
                     centered(0, 4).scaled(0.8F));
    });
    return gauge;
}
