/*
 * Shows the option, language, promotion code and reward dialogs. State that a dialog reads from
 * AppConf is set before the dialog is created, while switches and the typed code are set on the
 * finished panel.
 */
#include "builders/dialogs/LanguageDialog.h"
#include "builders/dialogs/OptionDialog.h"
#include "builders/dialogs/PromotionCodeDialog.h"
#include "builders/dialogs/PromotionRewardDialog.h"
#include "gallery/Topic.h"
#include "services/session/AppConf.h"
#include "ui/widgets/Controls.h"

using gallery::Studio;

namespace {

void guest(Studio& studio)
{
    using namespace option_dialog;
    // AppConf is one shared instance, so the login id stays as the last picture left it. Both
    // option pictures therefore set it themselves instead of relying on their order.
    AppConf::instance()->loginid("");
    const Panel* options = studio.showDialog(NodeBuilder::createOptionDialog());
    for (const int id : {NotificationSwitch, SoundSwitch, MusicSwitch})
        marked<CheckBox>(*options, id).setChecked(true);
}

void signedInAndSilent(Studio& studio)
{
    AppConf::instance()->loginid("player");
    studio.showDialog(NodeBuilder::createOptionDialog());
}

void language(Studio& studio)
{
    studio.showDialog(NodeBuilder::createLanguageDialog(AppConf::instance()->locale()));
    studio.snap();
    studio.drag({667, 160}, {667, 480});
    // Gives the list two seconds to come to rest after the drag before the second picture.
    studio.stepFor(2);
    studio.snap("end");
}

void keypad(Studio& studio)
{
    Panel* dialog = studio.showDialog(NodeBuilder::createPromotionalCodeDialog());
    studio.snap("empty");
    dialog->setExtra("C0FFEE0123456789");
    // The code is stored on the panel by setExtra; this command then brings the display up to
    // date.
    sendCommand(*dialog, promotion_code::RefreshDisplay);
    studio.snap();
}

gallery::Picture reward(const std::string& name, int type)
{
    // The prefix is joined to the name here, and the lambda keeps only the type.
    return {"reward_" + name, [type](Studio& studio) {
                studio.showDialog(NodeBuilder::createPromotionCodeRewardDialog(type));
            }};
}

const gallery::Topic Options("options", {{"guest", guest},
                                         {"silent", signedInAndSilent},
                                         {"language", language},
                                         {"keypad", keypad},
                                         reward("small", 1),
                                         reward("large", 2),
                                         reward("rubies", 16)});

} // namespace
