#include "builders/effects/Motion.h"
#include "engine/actions/Actions.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/PowerUpEffects.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/ClippingView.h"

#include <array>
#include <vector>

using namespace engine;
using namespace motion;

namespace {

/// The saucer itself, with its lights.
constexpr int BodyTag = 1300000;

/// A light fades in and fades out, each for this long, in a beat of 1.2 s.
constexpr float LightSeconds = 0.4F;

struct Light {
    const char* frame = "";
    Vec2 offset;
    /// Seconds of its beat before it lights up, and after it has gone out.
    float before = 0;
    float after = 0;
};

/// Those on the right are mirror images.
constexpr std::array<Light, 6> Lights{{
    {"play_ufo_a0.png", {0, 48}, 0, 0.4F},
    {"play_ufo_a3.png", {-40, 15}, 0, 0.4F},
    {"play_ufo_a2.png", {-47, -10}, 0.1333332F, 0.2666664F},
    {"play_ufo_a1.png", {0, -25}, 0.2666664F, 0.1333332F},
    {"play_ufo_a2.png", {47, -10}, 0.4F, 0},
    {"play_ufo_a3.png", {40, 15}, 0.1333332F, 0.2666664F},
}};

/// One visit. Each step starts the next when it ends.
class Ufo : public Node {
public:
    Ufo(const EffectStage& stage, std::function<void()> beamed, std::function<void()> gone)
        : pace(stage.pace), inputHold(stage.scene.holdInput()), onBeamed(std::move(beamed)),
          onGone(std::move(gone))
    {
    }

    void arrive()
    {
        Node* flash = addSprite(*this, "play_ufo_fade_in.png", centered().scaled(0));
        const auto unfold = [flash](float ratio) {
            flash->setScale(follow(ratio, 0, {{0.5F, 0.2F}, {1, 1}}), within(ratio, 0, 0.5F));
        };
        animateAndRemove(flash, 0, pace.ms(300), unfold, [this] { wobble(); });
    }

private:
    void wobble()
    {
        Node* body = addSprite(*this, "play_ufo.png", centered().layered(1).tagged(BodyTag));
        animate(body, pace.ms(500), [this, body](float ratio, bool last) {
            // The last call leaves the tilt of the frame before it.
            if (last) {
                switchLightsOn(*body);
                beam();
                return;
            }
            constexpr std::array<float, 8> TiltByEighth{-10, 0, 10, 0, -10, 0, 10, 0};
            body->setRotation(TiltByEighth.at(static_cast<std::size_t>(ratio * 8)));
        });
    }

    void switchLightsOn(Node& body)
    {
        const float fade = pace.seconds(LightSeconds);
        for (const Light& light : Lights) {
            Node* lamp = addSprite(body, light.frame, centered(light.offset.x, light.offset.y));
            lamp->setScaleX(light.offset.x > 0 ? -1 : 1);
            lamp->setOpacity(0);
            std::vector<Action> blink;
            if (light.before > 0)
                blink.push_back(delay(pace.seconds(light.before)));
            blink.push_back(fadeIn(fade));
            blink.push_back(fadeOut(fade));
            if (light.after > 0)
                blink.push_back(delay(pace.seconds(light.after)));
            lamp->run(repeatForever(sequence(std::move(blink))));
        }
    }

    void beam()
    {
        constexpr float Length = 180;
        Panel* ray = Panel::create({});
        const Size size = addSprite(*ray, "play_ufo_beam.png")->getContentSize();
        ClippingView* view = place(*this, ClippingView::create(ray, size), at(0, -100));
        view->setClippingPos({0, Length});

        // Not under the view: one slow frame could remove that before this is due.
        after(this, pace.preciseMs(250), onBeamed);
        // The window stays where the last frame of the first half left it while the beam narrows.
        const auto reachDownAndNarrow = [view, ray](float ratio) {
            if (ratio < 0.5F)
                view->setClippingPos({0, libp::intpol(Length, 0, 2 * ratio)});
            else
                ray->setScaleX(libp::intpol(1, 0, 2 * (ratio - 0.5F)));
        };
        animateAndRemove(view, 0, pace.ms(500), reachDownAndNarrow, [this] { leave(); });
    }

    void leave()
    {
        removeChildByTag(BodyTag);
        Node* flash = addSprite(*this, "play_ufo_fade_out.png");
        animate(flash, pace.ms(300), [this, flash](float ratio, bool last) {
            flash->setScale(libp::intpol(1, 2, ratio), libp::intpol(1, 0, ratio));
            if (last) {
                removeFromParent();
                inputHold.release();
                onGone();
            }
        });
    }

    Pace pace;
    InputGate::Hold inputHold;
    std::function<void()> onBeamed;
    std::function<void()> onGone;
};

} // namespace

void playAnimationUfo(const EffectStage& stage, Node& player, const std::function<void()>& beamed,
                      const std::function<void()>& gone)
{
    BaseScene::playSound(Sound::UfoBegin);
    place(*player.getParent(), create<Ufo>(stage, beamed, gone), at(player.getPosition() + Vec2{0, 120}))
        ->arrive();
}
