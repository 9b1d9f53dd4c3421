/*
 * Plays a tween on a node and holds the scene's input until it ends. A blocker added under the
 * animated node carries both the hold and the animation, so the input is given back even if the
 * node leaves the scene early.
 */
#include "foundation/error.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/tasks/FrameTasks.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array MovingTweens{Tween::Grow, Tween::Shrink, Tween::PopIn,   Tween::PopOut,
                                  Tween::Rise, Tween::Sink,   Tween::SlideIn, Tween::SlideOut};

/// Blocks input until it leaves the scene. Waiting for its destruction would not do: whoever has marked the
/// animated node keeps that alive, and this with it.
class InputBlocker : public engine::Node {
public:
    explicit InputBlocker(InputGate::Hold inputHold) : hold(std::move(inputHold)) {}

private:
    // The hold is empty after this, so its destructor gives nothing back a second time.
    void onExit() override { hold.release(); }

    InputGate::Hold hold;
};

void finish(const AniParam& params)
{
    if (params.onFinished)
        params.onFinished(params.node);
}

} // namespace

void BaseSceneEx::playAnimation(const AniParam& params)
{
    if (params.type == Tween::None) {
        // Nothing is animated or held: onFinished runs before playAnimation returns.
        finish(params);
        return;
    }
    if (std::ranges::find(MovingTweens, params.type) == MovingTweens.end())
        throw libp::error("Helper::playAnimation() anitype is not implemented.");

    Node* blocker = params.node->addChild(engine::create<InputBlocker>(holdInput()));
    animate(blocker, params.duration, [params, blocker](float ratio, bool last) {
        params.apply(ratio);
        if (last) {
            // The blocker goes only after onFinished. If that starts a further animation, the
            // count goes from 1 to 2 and back to 1, and no tap slips in between.
            finish(params);
            blocker->removeFromParent();
        }
    });
}

void BaseSceneEx::playAnimation(Node* node, Tween type, int duration, const AniParam::Finish& onFinished)
{
    playAnimation({.node = node, .type = type, .duration = duration, .onFinished = onFinished});
}
