#include "builders/dialogs/SupplyExtendDialog.h"
#include "builders/gauges/SupplyBar.h"
#include "game/rules/AppConst.h"
#include "scenes/editor/EditScene.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"

namespace {

/// On the upper bar.
constexpr int GaugeControl = 1540000;

int supplyCap()
{
    return VolatileData::instance()->localuser().monster_supply();
}

/// An offer has a cross and a report an OK button; either closes the dialog as soon as it is touched.
Panel* createSupplyDialog(BaseSceneEx& scene, int cap, bool offered)
{
    const int planet = VolatileData::instance()->localuser().planet_level();
    Panel* dialog = NodeBuilder::createSupplyExtendDialog(cap, planet, offered);
    const int closer = offered && !supply_extend::isAtTop(cap) ? DialogId::No : DialogId::Close;
    onPress(*dialog, closer, [&scene, dialog] { scene.closeDialog(dialog); });
    return dialog;
}

} // namespace

void EditScene::initSupply(Panel& bar)
{
    // A placeholder until the maze is read; a maze that cannot be read leaves it so behind its alert.
    Panel* gauge = place(bar, NodeBuilder::createSupplyBar(1, 1), docked(Dock::Right | Dock::Top));
    bar.addInteractiveNode(GaugeControl, gauge);
    addMarkedNode(EditId::SupplyGauge, gauge);
    onPress(*gauge, supply_bar::AddButton, [this] { showSupplyDialog(); });
}

void EditScene::updateSupply()
{
    supply_bar::show(*getMarkedNode<Panel>(EditId::SupplyGauge), supplyCap(),
                     edit_board.getCharactersSupply());
}

void EditScene::convertOldSupply()
{
    const int converted = AppConst::ValueSupplyConverted(supplyCap());
    if (converted == supplyCap())
        return;
    requestOrFail("monster_supply()",
                  RemoteBind::instance()->upload(RemoteBindUploadCategory::MonsterSupply,
                                                 static_cast<long long>(converted)),
                  [this, converted](ServerResult) {
                      VolatileData::instance()->localuser().monster_supply(converted);
                      updateSupply();
                  });
}

bool EditScene::checkSupply(int extra)
{
    const bool enough = edit_board.getCharactersSupply() + extra <= supplyCap();
    if (!enough)
        pushAlertDialog(localized("you_need_to_upg_cap"));
    return enough;
}

void EditScene::showSupplyDialog()
{
    Panel* dialog = createSupplyDialog(*this, supplyCap(), /*offered=*/true);
    if (dialog->getMarkedNode(DialogId::Yes))
        onClick(*dialog, DialogId::Yes, [this] { buySupply(); });
    pushDialog(dialog);
}

void EditScene::buySupply()
{
    const auto answered = [this](ServerResult result) {
        if (isOkay(result))
            whenIdle([this] { reportSupplyExtended(); });
        else
            alertRefusal(result, {Refusal::NoGold, Refusal::NoRubies});
    };
    invokeRemoteBind(RemoteBind::instance()->buy(RemoteBindBuyCategory::SupplyExtend, 0), answered,
                     /*modal=*/true);
}

void EditScene::reportSupplyExtended()
{
    playSound(Sound::OutfitBuy);
    updateSupply();
    // The rubies too: the last extensions are paid in rubies, and a counter left as it was would show rubies
    // that the player no longer has.
    updateCounters();
    swapDialog(
        [this] { return createSupplyDialog(*this, supplyCap() - AppConst::SupplyStep, /*offered=*/false); });
}
