/*
 * Passes the player's figures on to the upper bar. The bar is looked up by its mark on each call,
 * so in a scene without one the calls do nothing. Fuel is worked out anew every frame; the other
 * figures change only when a caller sends them.
 */
#include "builders/dialogs/UpperBar.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

#include <algorithm>

namespace {

template <class Data>
void tellUpperBar(const BaseScene& scene, Command<Data> command, const Data& data)
{
    if (auto* bar = scene.getMarkedNode<InteractiveNode>(BaseSceneEx::UpperBarId))
        sendCommand(*bar, command, data);
}

} // namespace

void BaseSceneEx::setUpperText(UpperTextType type, int value)
{
    // The type is used as an offset from Gold, so both enums must keep the same order: type 1 is
    // the count right after Gold.
    if (auto* bar = getMarkedNode<InteractiveNode>(UpperBarId))
        upper_bar::showCount(*bar, upper_bar::Gold + static_cast<int>(type), value);
}

void BaseSceneEx::setUpperTextFuel(long long milliseconds)
{
    tellUpperBar(*this, upper_bar::ShowFuelCountdown, milliseconds);
}

void BaseSceneEx::setUpperTextTrophy(int league, int trophy)
{
    tellUpperBar(*this, upper_bar::ShowStanding, upper_bar::Standing{league, trophy});
}

void BaseSceneEx::refreshUpperBar()
{
    const auto user = VolatileData::instance()->localuser();
    setUpperText(UpperTextType::Gold, user.gold());
    setUpperText(UpperTextType::Rubies, user.ruby());
}

void BaseSceneEx::initFuelUpdator(Node* host)
{
    everyFrame(host, [this] { updateFuel(); });
    // Fills in the fuel at once instead of leaving it blank until the first frame.
    updateFuel();
}

void BaseSceneEx::updateFuel()
{
    VolatileData* session = VolatileData::instance();
    if (session->ufuel_remain() > 0) {
        setUpperText(UpperTextType::Fuel, upper_bar::UnlimitedFuel);
        return;
    }
    const long long elapsed = session->time_estimated() - session->localuser().fuel_last();
    if (const int fuel = session->fuel_on_hand(); fuel > 0)
        setUpperText(UpperTextType::Fuel, fuel);
    else
        setUpperTextFuel(AppConst::TimeFuelCharged(1) - elapsed);
}
