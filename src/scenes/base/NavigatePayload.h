#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/views/BitArrayBaseRef.h"
#include "foundation/views/record_view.h"
#include "records/MonsterInfoBaseRef.h"
#include "records/MonsterUpgradeBaseRef.h"

#include <memory>
#include <string>

/// Where the back action of a play returns to.
enum class LastSceneType { Lobby = 1, Level = 2 };

enum class PlayMode {
    Single = 1,
    Invade = 2,
    /// Of the maze that is being edited.
    Test = 3,
    /// Of an attack on the player's maze.
    Replay = 4,
    Tutorial = 5,
    InvadeTutorial = 6,
};

/// The screen that a single play or an invasion opens with.
enum class PlayScreen {
    /// The fuel has yet to be paid.
    Entry = 0,
    Ready = 1,
};

/// A key with its accessors. The getter throws `std::out_of_range` if it is missing, and `std::bad_cast` for
/// another kind.
#define PAYLOAD_KEY(name, ...)                                                                               \
    decltype(auto) name() const                                                                              \
    {                                                                                                        \
        return libp::field_traits<__VA_ARGS__>::read(get(#name));                                            \
    }                                                                                                        \
    void name(libp::field_traits<__VA_ARGS__>::argument value)                                               \
    {                                                                                                        \
        insert_override(#name, std::move(value));                                                            \
    }

/// A key that is written for the next scene and read by none.
#define PAYLOAD_WRITTEN_KEY(name, ...)                                                                       \
    void name(libp::field_traits<__VA_ARGS__>::argument value)                                               \
    {                                                                                                        \
        insert_override(#name, std::move(value));                                                            \
    }

/// The same with `name_safe()`, which gives the default instead of throwing.
#define PAYLOAD_SAFE_KEY(name, Type, fallback)                                                               \
    PAYLOAD_KEY(name, Type)                                                                                  \
    Type name##_safe() const                                                                                 \
    {                                                                                                        \
        return holds<Type>(#name) ? name() : (fallback);                                                     \
    }

/// What a scene leaves for the next one, and what the play scene remembers between its phases. A key keeps
/// its value until it is written again, so readers meet keys of earlier hand-overs, and keys never written.
class NavigatePayload : public libp::DynamicMap<std::string> {
public:
    /// The `life` of a play that has not begun.
    static constexpr int NewPlay = -1;

    static std::shared_ptr<NavigatePayload> create() { return std::make_shared<NavigatePayload>(); }

    /// Chooses a play that starts afresh at its entry screen: writes `playmode`, `entry` and `life`.
    void choosePlay(PlayMode mode);

    /// Writes `index` and the opponent's keys from the answer to an invade request. If any of the record is
    /// unusable, logs why, writes nothing and returns false.
    bool takeOpponent(const libp::Dynamic& record);

    PAYLOAD_KEY(playmode, PlayMode)
    PAYLOAD_KEY(entry, PlayScreen)
    PAYLOAD_SAFE_KEY(lastscene, LastSceneType, LastSceneType::Lobby)
    /// The planet of a single play or a preview.
    PAYLOAD_SAFE_KEY(category, int, 0)
    /// The level, the tutorial's map or the opponent's planet.
    PAYLOAD_KEY(index, int)
    /// The board to play or preview, as map text.
    PAYLOAD_KEY(map, libp::shared_buf)
    /// The gold at stake.
    PAYLOAD_KEY(gold_cansteal, int)

    PAYLOAD_SAFE_KEY(life, int, NewPlay)
    PAYLOAD_KEY(life_max, int)
    PAYLOAD_SAFE_KEY(outfit, int, 0)
    /// A bit for each item bought for this play.
    PAYLOAD_KEY(starting_item, libp::BitArrayBaseRef<int, true>)
    PAYLOAD_KEY(replay_factor, int)
    /// The last invasion led to a higher league, and the lobby has yet to say so.
    PAYLOAD_SAFE_KEY(promoted, bool, false)

    // The board's owner
    PAYLOAD_KEY(monster_info, MonsterInfoBaseRef<true>)
    PAYLOAD_KEY(monster_upgrade, MonsterUpgradeBaseRef<true>)
    PAYLOAD_KEY(nickname, std::string)
    PAYLOAD_KEY(idx_user, long long)
    PAYLOAD_KEY(idx_league, int)
    PAYLOAD_WRITTEN_KEY(trophy, int)
    PAYLOAD_SAFE_KEY(revenge_mode, bool, false)

private:
    template <typename T>
    bool holds(std::string_view key) const
    {
        return contains(key) && get(key).cast_check<std::conditional_t<std::is_enum_v<T>, int, T>>();
    }
};

#undef PAYLOAD_WRITTEN_KEY
#undef PAYLOAD_KEY
#undef PAYLOAD_SAFE_KEY
