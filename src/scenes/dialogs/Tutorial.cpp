/*
 * Shows a speaker's pages in a popup that moves on with each press, closes after the last page and
 * then queues `done`. The press handler owns the pages and the count of those shown.
 */
#include "scenes/dialogs/Tutorial.h"

#include "builders/dialogs/TutorialPopup.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "ui/widgets/Controls.h"

#include <array>

namespace {

Panel* createPopup(TutorialSpeaker speaker)
{
    // Guide, for example, is 1 and gets `tut_char1.png`, `tut_name1.png` and -100. A new speaker
    // needs an entry here too.
    constexpr std::array PortraitX{-10, -100, 0};
    const int index = static_cast<int>(speaker);
    return NodeBuilder::createTutorialPopup(libp::make_str("tut_char%0.png", index),
                                            libp::make_str("tut_name%0.png", index), PortraitX.at(index));
}

} // namespace

void showTutorialDialog(BaseSceneEx& scene, TutorialSpeaker speaker, std::vector<std::string> pages,
                        const std::function<void()>& done)
{
    Panel* popup = createPopup(speaker);
    // Has to come before the handler below, which moves `pages` away.
    sendCommand(*popup, tutorial_popup::ShowPage, pages.at(0));
    onPress(*popup, tutorial_popup::NextButton,
            [&scene, popup, pages = std::move(pages), done, shown = std::size_t{1}]() mutable {
                // With three pages, the first two presses show `pages[1]` and `pages[2]`, and the
                // third closes the popup.
                if (shown < pages.size()) {
                    sendCommand(*popup, tutorial_popup::ShowPage, pages[shown++]);
                    return;
                }
                scene.closeDialog(popup);
                if (done)
                    scene.whenIdle(done);
            });
    scene.pushDialog(popup);
}

std::vector<std::string> tutorialScript(const std::vector<int>& numbers)
{
    std::vector<std::string> pages;
    pages.reserve(numbers.size());
    for (const int number : numbers)
        pages.push_back(localized(libp::make_str("tutorial_script_%0", number)));
    return pages;
}
