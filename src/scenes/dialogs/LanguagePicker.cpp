/*
 * Offers the languages and applies the checked one when the close button is clicked. The current
 * language merely closes the dialog; another is saved and loaded, and the scene fades into a new
 * instance of itself.
 */
#include "scenes/dialogs/LanguagePicker.h"

#include "builders/dialogs/LanguageDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "ui/Helper.h"
#include "ui/fonts/FontId.h"
#include "ui/widgets/Controls.h"

namespace {

void applyChoice(BaseSceneEx& scene, Panel& picker)
{
    // Undoes what opening the picker switched on, ahead of both ways out.
    scene.backClosesDialog(false);
    const int row = sendCommand(picker, language_dialog::GetCheckedRow);
    // The checked row is an index into this list, so the dialog must show the languages in the
    // same order.
    const std::string language = AppConst::LocaleList().at(row).make_str();
    AppConf& settings = *AppConf::instance();
    if (language == settings.locale()) {
        scene.closeDialog(&picker);
        return;
    }

    settings.locale(language);
    settings.save();
    // Texts and font are loaded before the scene is made anew, so that it is built in the new
    // language.
    TextData::instance()->load(language);
    Helper::loadFont(FontId::Title);
    scene.fadeInAndNavigate(BaseSceneEx::FadeMs, [&scene] { return scene.create_inst(); });
}

} // namespace

void showLanguagePicker(BaseSceneEx& scene)
{
    Panel* picker = NodeBuilder::createLanguageDialog(AppConf::instance()->locale());
    onClick(*picker, DialogId::Close, [&scene, picker] { applyChoice(scene, *picker); });
    scene.pushDialog(picker);
    scene.backClosesDialog(true);
}
