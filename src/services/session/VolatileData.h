#pragma once

#include "game/replay/ReplayContext.h"
#include "records/LocalUserDataBaseRef.h"
#include "services/session/TutorialContext.h"

/// A field with its two accessors: `name()` reads it and `name(value)` writes it.
#define SESSION_FIELD(name, Type)                                                                            \
private:                                                                                                     \
    Type name##Value{};                                                                                      \
                                                                                                             \
public:                                                                                                      \
    const Type& name() const                                                                                 \
    {                                                                                                        \
        return name##Value;                                                                                  \
    }                                                                                                        \
    VolatileData& name(Type value)                                                                           \
    {                                                                                                        \
        name##Value = std::move(value);                                                                      \
        return *this;                                                                                        \
    }

/// All that the client knows during one run and never saves. Times are milliseconds of the wall clock.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): one instance, its fields in the order of topics
class VolatileData {
public:
    static VolatileData* instance();

    /// `resetSignIn`, and neither a user nor a set of sheets counts as loaded.
    void init();
    /// Clears the flags and timers of a sign-in, ahead of the next one.
    void resetSignIn();
    /// Forgets everything, as at the start of the process.
    void reset() { *this = VolatileData(); }

    /// Once set, entering the start-up scene only signs in again.
    SESSION_FIELD(resource_loaded, bool)
    /// Whether the lobby has released what only the start-up screens use.
    SESSION_FIELD(intro_resources_cleaned, bool)
    /// The set of track sheets that is loaded, or `NoSheetSet`.
    SESSION_FIELD(sheets_set, int)
    static constexpr int NoSheetSet = -1;

    /// What the game services have said: whether they are signed in, and who the player is.
    SESSION_FIELD(gamecenter, bool)
    SESSION_FIELD(native_id, std::string)
    SESSION_FIELD(native_id_loaded, bool)
    SESSION_FIELD(nickname, std::string)
    SESSION_FIELD(nickname_loaded, bool)

    /// Ends the login-block reports while it is set.
    SESSION_FIELD(connection_timeout, bool)
    /// When the NEXT heartbeat, login-block report and floating gift are due.
    SESSION_FIELD(heartbeat_last, long long)
    SESSION_FIELD(loginblock_last, long long)
    SESSION_FIELD(floating_gift_last, long long)
    SESSION_FIELD(defencelog_recent_shown, bool)

    /// Whether the editor has changed the roster or the placed monsters, so that leaving it must upload.
    SESSION_FIELD(localmap_changed, bool)
    /// The map text of the maze that is being edited and tested.
    SESSION_FIELD(localmap_test, libp::shared_buf)

    ReplayContext& replay() { return replayContext; }
    TutorialContext& tutorial() { return tutorialContext; }

    /// The fields of `localuser` throw until the record has come.
    SESSION_FIELD(localuser_loaded, bool)
    LocalUserDataBaseRef<false> localuser() { return LocalUserDataBaseRef<false>(user); }
    /// Replaces the whole record, which then counts as loaded.
    void localuser_update(libp::DynamicMap<std::string> record);
    /// Replaces the given fields, each as a whole.
    void localuser_update_partial(const libp::DynamicMap<std::string>& changes);

    /// The user's own maze as map text.
    const libp::shared_buf& localmap() { return localuser().map(); }
    void localmap(const libp::shared_buf& mapText) { localuser().map(mapText); }

    void time_server_update(long long serverTime);
    /// The server's clock; the device's before the first update.
    long long time_estimated() const;

    /// The user's fuel with what has come back since the server last counted it.
    int fuel_on_hand();

    /// Milliseconds of unlimited fuel left, never negative.
    long long ufuel_remain();
    /// The stars of all the planet's levels together.
    int get_stars(int planet);

private:
    VolatileData() { init(); }

    long long serverTimeAtSync = 0;
    long long localTimeAtSync = 0;
    ReplayContext replayContext;
    TutorialContext tutorialContext;
    libp::DynamicMap<std::string> user;
};

#undef SESSION_FIELD
