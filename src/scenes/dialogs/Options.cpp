/*
 * Ties the settings dialog to the stored settings. Each switch starts from its setting, and a
 * click stores, applies and saves the change; most buttons close the dialog before they act. The
 * account button is bound for guests only and leaves the dialog open. The handlers refer to the
 * scene and the dialog, so both must still exist when a click arrives.
 */
#include "scenes/dialogs/Options.h"

#include "builders/dialogs/OptionDialog.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "scenes/dialogs/LanguagePicker.h"
#include "scenes/dialogs/PromotionCode.h"
#include "services/Services.h"
#include "services/session/AppConf.h"
#include "services/shell/Plugin.h"
#include "ui/widgets/Controls.h"

using namespace option_dialog;

namespace {

// A volume has to be above this to show as on: 0.00005 leaves the switch off, 0.5 turns it on.
constexpr float Inaudible = 0.0001F;

void bindSwitch(const Panel& dialog, int id, bool isOn, const std::function<void(bool)>& store)
{
    // The box is set before the handler is attached, so showing the stored value neither clicks
    // nor saves.
    marked<CheckBox>(dialog, id).setChecked(isOn);
    onToggle(dialog, id, [store](bool checked) {
        BaseScene::playSound(Sound::Click);
        // Storing comes first, because the two calls after it work on what the settings then hold.
        store(checked);
        AppConf::instance()->apply();
        AppConf::instance()->save();
    });
}

void bindSwitches(const Panel& dialog)
{
    AppConf* settings = AppConf::instance();
    // The box starts from the setting and both flip on every click, so the setting need not read the box.
    bindSwitch(dialog, NotificationSwitch, settings->push(),
               [settings](bool) { settings->push(!settings->push()); });
    // Only 1 or 0 is ever stored here, so switching a volume of 0.5 off and on again leaves it at
    // 1.
    bindSwitch(dialog, SoundSwitch, settings->volume_sfx() > Inaudible,
               [settings](bool on) { settings->volume_sfx(on ? 1 : 0); });
    bindSwitch(dialog, MusicSwitch, settings->volume_bgm() > Inaudible,
               [settings](bool on) { settings->volume_bgm(on ? 1 : 0); });
}

void bindButtons(BaseSceneEx& scene, const Panel& dialog)
{
    const auto closeThen = [&scene, &dialog](int id, const BaseSceneEx::Action& action) {
        // The action is captured by value, since the parameter refers to a temporary that is gone
        // by the time of a click.
        onClick(dialog, id, [&scene, &dialog, action] {
            scene.closeDialog(&dialog);
            scene.whenIdle(action);
        });
    };
    closeThen(LanguageButton, [&scene] { showLanguagePicker(scene); });
    closeThen(PromotionCodeButton, [&scene] { showPromotionalCode(scene); });
    closeThen(SupportButton,
              [] { Plugin::instance()->launchMailClient(services::launchSettings().supportAddress); });
    closeThen(MoreGamesButton,
              [] { Plugin::instance()->launchWebPage(services::launchSettings().publisherPage); });
    if (isGuest())
        onClick(dialog, AccountButton, [&scene] { askToSwitchAccount(scene); });
}

} // namespace

void showOption(BaseSceneEx& scene)
{
    Panel* dialog = scene.closeOnClick(NodeBuilder::createOptionDialog());
    bindOption(scene, *dialog);
    scene.pushDialog(dialog);
}

void bindOption(BaseSceneEx& scene, const Panel& dialog)
{
    bindSwitches(dialog);
    bindButtons(scene, dialog);
}
