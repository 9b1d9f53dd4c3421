/*
 * Shows the small popups, an alert, two confirmations and a waiting sign, each created with
 * localized text or none and registered under the topic "popup".
 */
#include "builders/dialogs/Popups.h"

#include "builders/dialogs/Dialog.h"
#include "gallery/Topic.h"

using gallery::Studio;

namespace {

void alert(Studio& studio)
{
    studio.showDialog(NodeBuilder::createAlertPopup(localized("no_opponents")));
}

void confirm(Studio& studio)
{
    Panel* popup = studio.showDialog(NodeBuilder::createConfirmPopup(localized("are_you_sure_to_quit_game")));
    studio.snap();
    // The touch is not ended, so the button is still held down when the second picture is taken.
    studio.input().touchBegan(middleOf(marked(*popup, DialogId::Yes)));
    studio.snap("pressed");
}

/// The longest question, at the size at which the guest's sign-in asks it.
void confirmLong(Studio& studio)
{
    studio.showDialog(NodeBuilder::createConfirmPopup(localized("sign_guest"), 30, {0, 50}));
}

void wait(Studio& studio)
{
    studio.showDialog(NodeBuilder::createWaitPopup());
    // Filmed first, so the strip starts as the popup appears.
    studio.film({.seconds = 1.4F, .area = {480, 160}}, "film");
    studio.snap();
}

const gallery::Topic
    Popups("popup", {{"alert", alert}, {"confirm", confirm}, {"confirm_long", confirmLong}, {"wait", wait}});

} // namespace
