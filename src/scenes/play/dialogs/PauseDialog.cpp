/*
 * Slides in the pause menu over a dimmed cover, with switches for sound and music and buttons to
 * resume or go back. The menu has its own input surface and an entry on the dialog stack that
 * holds its closing action. Closing has two stages: onResuming runs as the menu starts to slide
 * out, onResumed once it has been removed. The back action does not close the menu itself.
 */
#include "scenes/play/dialogs/PauseDialog.h"

#include "builders/dialogs/PauseMenu.h"
#include "scenes/base/screenCover.h"
#include "scenes/play/PlayIds.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Controls.h"

namespace {

constexpr float Silence = 0.0001F;

/// Part of the menu's frame stays beyond the edge of the screen.
AniParam slideMenu(Panel* menu, Tween type, const AniParam::Finish& onFinished = {})
{
    return AniParam::slide(menu, type, ScreenEdge::Left, /*margin=*/-56, AniParam::DialogMs, onFinished);
}

void bindSwitch(const Panel& menu, int id, float volume, const std::function<void(float)>& setVolume)
{
    // Set before the handler is attached, so showing the stored state cannot save settings or
    // click. A volume of 0.4 shows as on, but switching it off and on again gives 1.
    marked<CheckBox>(menu, id).setChecked(volume > Silence);
    onToggle(menu, id, [setVolume](bool on) {
        BaseScene::playSound(Sound::Click);
        // The new volume must be stored before apply() and save(), which take no value and work on
        // the settings as they stand.
        setVolume(on ? 1 : 0);
        AppConf::instance()->apply();
        AppConf::instance()->save();
    });
}

void bindSwitches(const Panel& menu)
{
    AppConf* settings = AppConf::instance();
    bindSwitch(menu, pause_menu::SoundSwitch, settings->volume_sfx(),
               [settings](float volume) { settings->volume_sfx(volume); });
    bindSwitch(menu, pause_menu::MusicSwitch, settings->volume_bgm(),
               [settings](float volume) { settings->volume_bgm(volume); });
}

void bindBackButton(const Panel& menu, const BaseSceneEx::Action& onBack)
{
    onClick(menu, pause_menu::BackButton, [onBack] {
        BaseScene::playSound(Sound::Click);
        onBack();
    });
    VolatileData* session = VolatileData::instance();
    // While the tutorial flag is unset and a stage has begun, the player cannot leave by this
    // button.
    if (!session->localuser().flags().tutorial() && session->tutorial().stage > TutorialStage::None)
        marked<Button>(menu, pause_menu::BackButton).setTouchable(false);
}

} // namespace

void showPauseDialog(BaseSceneEx& scene, const BaseSceneEx::Action& onResuming,
                     const BaseSceneEx::Action& onResumed, const BaseSceneEx::Action& onBack)
{
    engine::Node& layer = *scene.getLayer(PlayZ::Top);
    // The cover goes in first, so that the menu is drawn over it.
    engine::Node* cover = layer.addChild(createScreenCover());
    Panel* menu = layer.addChild(NodeBuilder::createPauseMenu());
    const BaseSceneSurface::Id surface = scene.pushSurface();
    scene.addSurfaceNode(PlayId::PauseMenu, menu);
    scene.addMarkedNode(PlayId::PauseMenu, menu);

    scene.closeOnClick(menu, pause_menu::ResumeButton);
    bindSwitches(*menu);
    bindBackButton(*menu, onBack);
    scene.playAnimation(slideMenu(menu, Tween::SlideIn));

    const auto removeMenu = [=, &scene](engine::Node*) {
        // Surface and mark are given up before the nodes are detached, so neither refers to a menu
        // that is gone. onResumed comes last and finds the screen cleared.
        scene.popSurface(surface);
        scene.removeMarkedNode(PlayId::PauseMenu);
        menu->removeFromParent();
        cover->removeFromParent();
        onResumed();
    };
    const auto close = [=, &scene] {
        BaseScene::playSound(Sound::Slide);
        // removeMenu is handed over as the animation's finish, so cover and surface stay until the
        // menu is out, while onResuming below runs at once.
        scene.playAnimation(slideMenu(menu, Tween::SlideOut, removeMenu));
        onResuming();
    };
    scene.getDialogFinalizer().push_back({close, menu});
}
