#include "foundation/text/make_str.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/PowerUpEffects.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr int SmokeTag = 1300000;
/// What stands in the runner's place: the decoy, or a flash.
constexpr int StandInTag = 1310000;

constexpr int SmokeFrames = 5;
constexpr float FrameMs = 100;

/// One escape: a flash, smoke that leaves a decoy, and smoke that brings the runner back.
class Ninja : public Node {
public:
    Ninja(const EffectStage& stage, std::function<void()> reappear)
        : pace(stage.pace), inputHold(stage.scene.holdInput()), onReappear(std::move(reappear))
    {
    }

    void flash()
    {
        Node* smoke = addSprite(*this, "play_ninja_a0.png");
        addSprite(*smoke, "play_ninja_a1.png");
        after(smoke, pace.ms(FrameMs), [this, smoke] {
            smoke->removeFromParent();
            leaveDecoy();
        });
    }

private:
    void leaveDecoy()
    {
        Node* decoy = showStandIn("play_ninja_c0.png");
        decoy->setRotation(30);
        // This puff is over after 500 ms, before comeBack starts the second one in the same slot
        // at 1100 ms.
        puff([this] { removeChildByTag(SmokeTag); });
        after(decoy, pace.ms(800), [decoy] { decoy->setRotation(15); });
        after(this, pace.ms(1100), [this] { comeBack(); });
    }

    void comeBack()
    {
        // At normal speed comeBack runs 1200 ms into the effect, so the player reappears at 1300,
        // the flash goes at 1400 and the smoke ends at 1700.
        after(this, pace.ms(FrameMs), [this] {
            onReappear();
            showStandIn("play_ninja_a1.png");
        });
        after(this, pace.ms(2 * FrameMs), [this] { removeChildByTag(StandInTag); });
        puff([this] {
            removeFromParent();
            inputHold.release();
        });
    }

    // The first frame shows at once and the others follow 100 ms apart; `done` is called at 500
    // ms, when the fifth has had its time too.
    void puff(const std::function<void()>& done)
    {
        showSmoke(0);
        for (int frame = 1; frame < SmokeFrames; ++frame)
            after(this, pace.ms(FrameMs * static_cast<float>(frame)), [this, frame] { showSmoke(frame); });
        after(this, pace.ms(FrameMs * SmokeFrames), done);
    }

    void showSmoke(int frame)
    {
        replaceChild(*this, SmokeTag, createSprite(libp::make_str("play_ninja_b%0.png", frame)),
                     centered().layered(1));
    }

    Node* showStandIn(const std::string& frame)
    {
        return replaceChild(*this, StandInTag, createSprite(frame));
    }

    Pace pace;
    InputGate::Hold inputHold;
    std::function<void()> onReappear;
};

} // namespace

void playAnimationNinja(const EffectStage& stage, Node& player, const std::function<void()>& vanish,
                        const std::function<void()>& reappear)
{
    Ninja* ninja = place(*player.getParent(), create<Ninja>(stage, reappear), at(player.getPosition()));
    vanish();
    ninja->flash();
}
