/*
 * Shows a dialog above the running scene and reports once how it ended. `show` builds the overlay
 * under the director's own node, dims what is behind, and connects the buttons, touches and keys.
 * The buttons and the back key all end in `close`, which removes the overlay and then calls the
 * outcome.
 */
#include "desktop/overlays/Overlay.h"

#include "builders/dialogs/DialogId.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/base/BaseScene.h"
#include "scenes/base/screenCover.h"
#include "ui/widgets/Controls.h"

#include <utility>

namespace desktop {
namespace {

constexpr float OpeningSeconds = 0.15F;

} // namespace

Overlay& Overlay::show(Panel* dialog, Outcome onClosed)
{
    // The reference that is returned should not be used once the overlay has closed, since closing
    // takes it out of its parent.
    Overlay& overlay = *engine::Director::instance().getOverlay().addChild(engine::create<Overlay>());
    overlay.outcome = std::move(onClosed);
    overlay.addChild(createScreenCover(0))->run(engine::fadeTo(OpeningSeconds, DimOpacity));
    overlay.addChild(dialog)->setScale(0.7F);
    // The dialog grows from 0.7 to 1.04 in 0.15 seconds, then settles at 1 in another 0.075.
    dialog->run(sequence(engine::scaleTo(OpeningSeconds, 1.04F), engine::scaleTo(OpeningSeconds / 2, 1)));

    overlay.bindButton(*dialog, DialogId::Yes, true);
    overlay.bindButton(*dialog, DialogId::No, false);
    overlay.bindButton(*dialog, DialogId::Close, false);
    overlay.captureInput(*dialog);
    return overlay;
}

void Overlay::close(bool accepted)
{
    // Removal may destroy this overlay, so the outcome is first moved to a local and no member is
    // touched afterwards. The null left behind makes a second call report nothing.
    const Outcome report = std::exchange(outcome, nullptr);
    removeFromParent();
    if (report)
        report(accepted);
}

void Overlay::bindButton(const Panel& dialog, int id, bool accepts)
{
    // A dialog need not have all three buttons; those it lacks are skipped.
    if (!dialog.getMarkedNode(id))
        return;
    onClick(dialog, id, [this, accepts] {
        BaseScene::playSound(Sound::Click);
        close(accepts);
    });
}

void Overlay::captureInput(Panel& dialog)
{
    using engine::Touch;
    engine::EventDispatcher& input = engine::Director::instance().getEventDispatcher();
    // The dialog is a child of this overlay, which owns the listeners, so they can hold it by
    // reference.
    const auto begin = [&dialog](const Touch& touch) {
        dialog.invokeTouchBegan(touch.location);
        return true;
    };
    input.addTouchListener(
        *this, {.onBegan = begin,
                .onMoved = [&dialog](const Touch& touch) { dialog.invokeTouchMoved(touch.location); },
                .onEnded = [&dialog](const Touch& touch) { dialog.invokeTouchReleased(touch.location); },
                .onCancelled = [&dialog](const Touch& touch) { dialog.invokeTouchCanceled(touch.location); },
                .swallows = true});

    const auto declineOnBack = [this](engine::Key key) {
        if (key == engine::Key::Back)
            close(false);
    };
    input.addKeyListener(*this, {.onPressed = declineOnBack, .swallows = true});
}

} // namespace desktop
