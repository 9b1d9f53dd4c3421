/*
 * Sorts the shell's signals by code. Identity and sign-in state go into `VolatileData`, results of
 * purchases, restores, videos and exchanges go to the scene, and Quit ends the director. The
 * helpers take their values through `read`, which throws if one is missing or of the wrong type;
 * `Plugin::deliver` catches that and drops the signal. Values must therefore be read before
 * anything is changed.
 */
#include "services/shell/plugin_handler.h"

#include "engine/app/Director.h"
#include "foundation/log.h"
#include "services/session/VolatileData.h"
#include "services/shell/IPluginReceivable.h"
#include "services/shell/ShellPayload.h"
#include "services/shell/ShellSignals.h"
#include "services/shell/videoMusic.h"

using namespace shell;

namespace {

template <typename T>
const T& read(const libp::Dynamic& payload, std::string_view name)
{
    return payload.cast<Payload>().get<T>(name);
}

void notePlayerId(const libp::Dynamic& payload)
{
    // The first answer wins until `resetSignIn` clears the flag. If the read throws, the flag
    // stays false and a later answer can still count.
    if (VolatileData* session = VolatileData::instance(); !session->native_id_loaded())
        session->native_id(read<std::string>(payload, key::Return)).native_id_loaded(true);
}

void noteNickname(const libp::Dynamic& payload)
{
    if (VolatileData* session = VolatileData::instance(); !session->nickname_loaded())
        session->nickname(read<std::string>(payload, key::Return)).nickname_loaded(true);
}

void noteGameServices(const libp::Dynamic& payload)
{
    const int change = read<int>(payload, key::Action);
    // Any other Action leaves the flag as it was.
    if (change == action::SignedIn || change == action::SignedOut)
        VolatileData::instance()->gamecenter(change == action::SignedIn);
}

void finishRestore(const libp::Dynamic& payload, IPluginReceivable& scene)
{
    const int outcome = read<int>(payload, key::Return);
    // Count is read only after a success, so a failed restore may omit it and yields an empty
    // list.
    const int count = outcome == result::Purchased ? read<int>(payload, key::Count) : 0;
    std::vector<std::string> items;
    // A count of 2 reads `item_0` and `item_1`. If the count exceeds the items present, the first
    // missing key throws before the scene hears anything.
    for (int index = 0; index < count; ++index) {
        // NOLINTNEXTLINE(performance-inefficient-vector-operation): the count is not to be trusted
        items.push_back(read<std::string>(payload, libp::make_str(key::ItemPattern, index)));
    }
    scene.onRestoreFinished(outcome, std::move(items));
}

void finishAdvertisement(const libp::Dynamic& payload, IPluginReceivable& scene)
{
    if (read<int>(payload, key::Category) != category::RewardedVideo)
        return;
    // Every Return but VideoWatched counts as not watched; the music comes back in either case.
    scene.onAdvertisementWatched(read<int>(payload, key::Key),
                                 read<int>(payload, key::Return) == result::VideoWatched);
    restoreMusicAfterVideo();
}

} // namespace

void plugin_handler(int code, const libp::Dynamic& payload, IPluginReceivable* scene)
{
    // Its empty methods take the place of a null scene, so the payload is still read and the music
    // still restored.
    IPluginReceivable nobody;
    IPluginReceivable& receiver = scene ? *scene : nobody;
    switch (code) {
    case code::Test: libp::log("result: %0", read<int>(payload, key::Return)); break;
    case code::PlayerId: notePlayerId(payload); break;
    case code::Nickname: noteNickname(payload); break;
    case code::GameServices: noteGameServices(payload); break;
    case code::Purchase:
        receiver.onPurchaseFinished(read<int>(payload, key::Return), read<std::string>(payload, key::Key));
        break;
    case code::Restore: finishRestore(payload, receiver); break;
    case code::Advertisement: finishAdvertisement(payload, receiver); break;
    case code::CurrencyExchange: receiver.onCurrencyExchange(read<int>(payload, key::Return)); break;
    // The payload is not read, as this answer has none.
    case code::Quit: engine::Director::instance().end(); break;
    default: break;
    }
}
