/*
 * Starts the scene's frame updates, decides when touches and the back key count, puts work off
 * until the scene is idle, and exchanges the track textures. Input and idle work both depend on
 * the blocking animations, but a time given to `setBlockInput` holds back input alone. The number
 * of the current texture set is kept in the session, so scenes share it.
 */
#include "scenes/base/BaseSceneEx.h"

#include "builders/board/TrackSet.h"
#include "engine/app/Director.h"
#include "foundation/time/Clock.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"
#include "ui/textures/TextureBank.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Controls.h"

#include <array>

namespace {

std::array<std::string, 2> texturesOfSet(int set)
{
    return {track_set::backgroundFile(set), track_set::sheetFile(set)};
}

void unloadSet(int set)
{
    for (const std::string& key : texturesOfSet(set))
        TextureBank::instance()->unload(key);
}

} // namespace

bool BaseSceneEx::init()
{
    if (!BaseScene::init())
        return false;
    scheduleUpdate();
    return true;
}

bool BaseSceneEx::onEscaped()
{
    VolatileData* session = VolatileData::instance();
    // The first match wins, so during the tutorial or the loading the quit dialog comes even
    // before the error overlay's exit.
    if (session->tutorial().stage > TutorialStage::None || !session->resource_loaded())
        Plugin::instance()->showQuitDialog();
    else if (errorShown)
        engine::Director::instance().end();
    else if (backClicksClose)
        marked<Button>(*getDialog(), DialogId::Close).on_clicked(nullptr);
    else
        return false;
    return true;
}

bool BaseSceneEx::canAcceptInput() const
{
    // A block that a dropped callback was to lift must not bar the way out.
    if (errorShown && callsDropped)
        return true;
    return BaseScene::canAcceptInput() && blockInputUntil < libp::now();
}

void BaseSceneEx::whenIdle(const Action& action)
{
    when(
        this, [this] { return getAnimationStack() == 0; }, action);
}

void BaseSceneEx::whenNoDialog(const Action& action)
{
    // Both tests are needed: a closing dialog leaves the stack at once, while its tween still
    // blocks input.
    when(
        this, [this] { return getAnimationStack() == 0 && getDialogStack() == 0; }, action);
}

void BaseSceneEx::setSheetSet(int set)
{
    VolatileData* session = VolatileData::instance();
    if (session->sheets_set() == set)
        return;
    // Must run while the session still holds the old number, since that names the textures to
    // drop.
    unloadSet(session->sheets_set());
    // Counted before it loads: a failed load ends the scene that asked for it, and nothing asks again.
    session->sheets_set(set);
    for (const std::string& key : texturesOfSet(set))
        TextureBank::instance()->load(key);
}

void BaseSceneEx::setSheetSetOfPlanet(int planet)
{
    // The planets take the sets in turn: with a `Count` of 3, planet 7 gets set 1.
    setSheetSet(planet % track_set::Count);
}
