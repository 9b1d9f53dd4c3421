/*
 * Registers a topic whose entries each put one piece of the tutorial on the studio's stage. Three
 * entries come from a factory that binds speaker, position and page into a function the gallery
 * can call later; the fourth is a plain function.
 */
#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/TutorialPopup.h"
#include "foundation/text/make_str.h"
#include "gallery/Topic.h"

using gallery::Studio;

namespace {

/// `page` is one of the script's longest, in lines or in letters.
auto speech(int speaker, int portraitX, int page)
{
    // Captures by value, because the returned function outlives the arguments of this call.
    return [=](Studio& studio) {
        Panel* popup = studio.showDialog(NodeBuilder::createTutorialPopup(
            libp::make_str("tut_char%0.png", speaker), libp::make_str("tut_name%0.png", speaker), portraitX));
        // The popup is created without its text, and this command gives it the page to show.
        sendCommand(*popup, tutorial_popup::ShowPage, localized(libp::make_str("tutorial_script_%0", page)));
    };
}

void cursor(Studio& studio)
{
    studio.put(createSprite("icon_gold.png"), centered(70, -70));
    studio.put(createSprite("tut_cursor.png"));
}

const gallery::Topic Tutorial("tutorial", {
                                              {"speaker0", speech(0, -10, 1)},
                                              {"speaker1", speech(1, -100, 16)},
                                              {"speaker2", speech(2, 0, 19)},
                                              {"cursor", cursor},
                                          });

} // namespace
