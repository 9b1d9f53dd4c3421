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
    studio.input().touchBegan(middleOf(marked(*popup, DialogId::Yes)));
    studio.snap("pressed");
}

void wait(Studio& studio)
{
    studio.showDialog(NodeBuilder::createWaitPopup());
    studio.film({.seconds = 1.4F, .area = {480, 160}}, "film");
    studio.snap();
}

const gallery::Topic Popups("popup", {{"alert", alert}, {"confirm", confirm}, {"wait", wait}});

} // namespace
