#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/TutorialPopup.h"
#include "foundation/text/make_str.h"
#include "gallery/Topic.h"

using gallery::Studio;

namespace {

auto speech(int speaker, int portraitX)
{
    return [=](Studio& studio) {
        Panel* popup = studio.showDialog(NodeBuilder::createTutorialPopup(
            libp::make_str("tut_char%0.png", speaker), libp::make_str("tut_name%0.png", speaker), portraitX));
        sendCommand(*popup, tutorial_popup::ShowPage,
                    localized("tutorial_clear1") + "\n" + localized("blader_desc"));
    };
}

void cursor(Studio& studio)
{
    studio.put(createSprite("icon_gold.png"), centered(70, -70));
    studio.put(createSprite("tut_cursor.png"));
}

const gallery::Topic Tutorial("tutorial", {
                                              {"speaker0", speech(0, -10)},
                                              {"speaker1", speech(1, -100)},
                                              {"speaker2", speech(2, 0)},
                                              {"cursor", cursor},
                                          });

} // namespace
