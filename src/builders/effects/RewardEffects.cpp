#include "builders/effects/RewardEffects.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/effects/Motion.h"
#include "builders/gauges/GoldGauge.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/error.h"
#include "foundation/geometry/random.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "services/libgx/nodes.h"
#include "services/tasks/DependentRepeatTask.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Panel.h"

#include <array>
#include <cmath>

using namespace engine;
using namespace motion;

namespace {

constexpr int FloatMs = 1000;
constexpr int BannerMs = 1500;
constexpr int BurstMs = 600;

constexpr int MostCoins = 30;
constexpr int CoinGapMs = 34;
constexpr int ScatterMs = 150;
constexpr int FlightMs = 250;
constexpr float CoinScale = 0.7F;

constexpr int TrailLength = 16;
constexpr int FirstTrailTag = 1300000;
using Trail = std::array<Sprite*, TrailLength>;

Node* createFloatingIcon(FloatingTextType type)
{
    switch (type) {
    case FloatingTextType::Fuel: return createSprite("icon_fuel.png");
    case FloatingTextType::Gold: return createSprite("icon_gold.png");
    case FloatingTextType::TextOnly: return Node::create();
    case FloatingTextType::Heart: return createSprite("icon_heart.png");
    case FloatingTextType::Ruby: return createSprite("icon_ruby.png");
    }
    throw libp::error("AniBuilder::playAnimationFloatingText()");
}

std::string signedText(int value, FloatingTextType type)
{
    if (value == 0 && type == FloatingTextType::Heart)
        return "-0"; // A hit that did no damage is still a hit.
    return value < 0 ? libp::make_str("%0", value) : libp::make_str("+%0", value);
}

/// Where a collected piece flies, and the number that rises when it gets there.
struct Delivery {
    Vec2 target;
    Vec2 textOffset;
    int worth = 0;
};

/// Flies the piece from where it stands, on a task of `owner`, the piece's parent by the time it lands.
/// `depart` runs on the flight's first frame.
void deliver(Node* owner, const Ref<Node>& piece, const Delivery& delivery, float startScale, float endScale,
             const std::function<void()>& depart = {})
{
    const Vec2 start = piece->getPosition();
    owner->addChild(DependentRepeatTask::create(0, FlightMs, [=](DependentRepeatTaskContext flight) {
        if (flight.first() && depart)
            depart();
        if (!flight.last()) {
            piece->setPosition(between(start, delivery.target, flight.ratio(), EaseIn));
            piece->setScale(libp::intpold(startScale, endScale, flight.ratio()));
            return;
        }
        AniBuilder::playAnimationFloatingText(piece->getParent(), delivery.target + delivery.textOffset,
                                              delivery.worth, FloatingTextType::TextOnly);
        piece->removeFromParent();
    }));
}

void launchCoin(Node* parent, Vec2 from, const Delivery& delivery)
{
    const Ref<Node> coin = addSprite(*parent, "icon_gold_floating.png", at(from).scaled(CoinScale));

    const auto distance = static_cast<float>(libp::rand(20) + 20);
    const Vec2 scattered = from + polar(distance, libp::randf(2 * Pi));
    animate(parent, ScatterMs, [=](float ratio, bool last) {
        if (last)
            deliver(parent, coin, delivery, CoinScale, 0.4F);
        else
            coin->setPosition(between(from, scattered, ratio, EaseOut));
    });
}

void drainGauge(Node* owner, const Ref<Panel>& gauge, int duration)
{
    const auto full = static_cast<float>(gold_gauge::values(*gauge)[gold_gauge::Current]);
    animate(owner, duration, [gauge, full](float ratio, bool) {
        gold_gauge::show(*gauge, static_cast<int>(libp::intpol(full, 0, ratio)));
    });
}

int playBurst(Node* parent, Vec2 position, const std::string& frame, int count, float size, RgbaF color)
{
    const ParticleSettings settings{.count = count,
                                    .life = {0.65F},
                                    .speed = {200, 100},
                                    .radialAcceleration = {-200},
                                    .size = {size},
                                    .startColor = color,
                                    .endColor = {color.r, color.g, color.b, 0},
                                    .startSpin = {40, 40}};
    parent->addChild(createBurst(frame, settings, BurstMs / 1000.F))->setPosition(position);
    return BurstMs;
}

int playAnimationExtraGoldParticle(Node* parent, Vec2 position)
{
    return playBurst(parent, position, "play_clear_extra_ptc.png", 10, 72, {1, 1, 1, 1});
}

/// The banner drops in, squashes and stretches; then its plus sign pumps. Every frame from the drop on poses
/// all of it, so that a slow frame cannot leave the banner, which stays, off its place, faded or squashed.
void poseBanner(Node* banner, Node* plus, float restingY, float ratio)
{
    constexpr float DropBegins = 0.2F;
    if (ratio <= DropBegins)
        return;

    const float drop = within(ratio, DropBegins, 0.4F);
    banner->setPositionY(libp::intpol(restingY + 200, restingY, drop));
    libgx::setOpacityRecursively(banner, opacity(Opaque * drop));
    banner->setScale(follow(ratio, 1, {{0.4F, 1}, {0.5F, 1.2F}, {0.6F, 0.7F}, {0.7F, 1}}),
                     follow(ratio, 1, {{0.4F, 1}, {0.5F, 0.7F}, {0.6F, 1.3F}, {0.7F, 1}}));
    plus->setScale(follow(ratio, 1, {{0.7F, 1}, {0.8F, 1.4F}, {0.9F, 0.6F}, {1, 1}}));
}

/// Only every fourth spark shows; those between hold the positions of past frames.
Trail addTrail(Node* holder)
{
    Trail trail{};
    for (int i = 0; i < TrailLength; ++i) {
        trail[i] = addSprite(*holder, "dlg_mine_icon_frame_ptc.png");
        trail[i]->setTag(FirstTrailTag + i);
        trail[i]->setScale(static_cast<float>(TrailLength - i) / TrailLength);
        trail[i]->setVisible(i % 4 == 0);
    }
    return trail;
}

/// The point of the circle or of the square, whichever is nearer in that direction. Found along the direction
/// rather than by crossing the sides, since a ray through a corner only touches them and would leave the
/// spark off the square for that frame.
Vec2 onRoundedSquare(float angle, float radius, float halfSide)
{
    const Vec2 direction = polar(1, angle);
    const float toSide = halfSide / std::max(std::abs(direction.x), std::abs(direction.y));
    return direction * std::min(radius, toSide);
}

} // namespace

int AniBuilder::playAnimationFloatingText(Node* parent, Vec2 position, int value, FloatingTextType type)
{
    Node* icon = createFloatingIcon(type);
    Node* figure = addGroup(*parent, at(position));
    figure->addChild(icon);
    addText(*figure, FontId::Body, signedText(value, type),
            at(icon->getContentSize().width / 2, 0).anchored(anchor::Left));
    animateAndRemove(figure, 0, FloatMs, [figure, position](float ratio) {
        libgx::setOpacityRecursively(figure, opacity(libp::intpol(Opaque, 0, ratio)));
        figure->setPositionY(position.y + 100 * ratio);
    });
    return FloatMs;
}

int AniBuilder::playAnimationGoldAbsorb(Node* parent, Panel* gauge, Vec2 from, Vec2 to, Vec2 textOffset,
                                        int amount, const std::function<void()>& done)
{
    // A negative amount flies nothing and runs as long as none: counted as so many coins, it would give a
    // run time below 400 ms, and below zero from -12 on.
    const int gold = std::max(amount, 0);
    const int unit = gold / (MostCoins + 1) + 1; // The least that needs no more than `MostCoins`.
    const int coins = gold / unit;

    const Delivery delivery{to, textOffset, unit};
    int launchTime = 0;
    for (int coin = 0; coin < coins; ++coin, launchTime += CoinGapMs)
        after(parent, launchTime, [=] { launchCoin(parent, from, delivery); });
    drainGauge(parent, gauge, launchTime);

    const int duration = launchTime + ScatterMs + FlightMs;
    if (done)
        after(parent, duration, done);
    return duration;
}

int AniBuilder::playAnimationDeadStock(Node* parent, Node* container, Vec2 to, Vec2 textOffset, int level)
{
    const Delivery delivery{to, textOffset, AppConst::ValueDeadStockGold(level, 1)};
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the tasks join `parent`, which may be it
    const std::vector<Ref<Node>> icons = container->getChildren();
    int launchTime = 0;
    for (const Ref<Node>& icon : icons) {
        after(parent, launchTime,
              [=] { deliver(parent, icon, delivery, 0.5F, 0.2F, [=] { icon->moveToParent(*parent); }); });
        launchTime += CoinGapMs;
    }
    return launchTime + FlightMs;
}

int AniBuilder::playAnimationExtraGold(Node* parent, Vec2 position, int value)
{
    Sprite* banner = addSprite(*parent, "play_clear_extra_frame.png", at(position).anchored(anchor::Bottom));
    addSprite(*banner, "icon_gold.png", centered(80, 0).scaled(0.8F));
    Sprite* plus = addSprite(*banner, "play_clear_extra_plus.png", centered(-80, 0));
    addNumber(*banner, value, centered().scaled(0.8F));
    libgx::setOpacityRecursively(banner, 0);

    const Ref<Node> posed = banner;
    const Ref<Node> pumped = plus;
    animate(parent, BannerMs, [=](float ratio, bool) { poseBanner(posed, pumped, position.y, ratio); });
    after(parent, 1050, [=] { playAnimationExtraGoldParticle(posed, pumped->getPosition()); });
    return BannerMs;
}

int AniBuilder::playAnimationFirework(Node* parent, Vec2 position)
{
    const RgbaF color{libp::randf(1), libp::randf(1), libp::randf(1), 1};
    return playBurst(parent, position, libp::make_str("ani_firework_%0.png", libp::rand(3)), 40, 35, color);
}

int AniBuilder::playAnimationRotatingParticle(Node* parent, Vec2 centre, float radius, float halfSide)
{
    Node* holder = addGroup(*parent, at(centre));
    holder->setUserData(TrailLength);
    loopMotion(holder, 0, 2000, [trail = addTrail(holder), radius, halfSide](float ratio) {
        trail.front()->setPosition(onRoundedSquare(-2 * Pi * ratio, radius, halfSide));
        for (int i = TrailLength - 1; i > 0; --i)
            trail[i]->setPosition(trail[i - 1]->getPosition());
    });
    return Endless;
}
