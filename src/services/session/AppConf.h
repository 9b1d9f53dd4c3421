#pragma once

#include "foundation/values/DynamicMap.h"
#include "foundation/views/record_view.h"

#include <string>

/// The kind that a setting is read as, for `AppConf::faultOf`.
#define APP_SETTING_SHAPE(name, Type)                                                                        \
    static void checkSetting(libp::shape_line<__LINE__>, libp::shape_check& check,                           \
                             const libp::DynamicMap<std::string>& stored)                                    \
    {                                                                                                        \
        static_assert(__LINE__ - FirstSettingLine < libp::MaxViewLines, "the settings are too long");        \
        check.field<Type>(stored, #name);                                                                    \
    }

/// A setting stored under its name: `name()` reads it and `name(value)` writes it.
#define APP_SETTING(name, Type)                                                                              \
    APP_SETTING_SHAPE(name, Type)                                                                            \
    Type name() const                                                                                        \
    {                                                                                                        \
        return values.get<Type>(#name);                                                                      \
    }                                                                                                        \
    void name(Type value)                                                                                    \
    {                                                                                                        \
        values.insert_override(#name, std::move(value));                                                     \
    }

/// The same with `name_safe()`, which gives 0 or false where `name()` would throw.
#define APP_SAFE_SETTING(name, Type)                                                                         \
    APP_SETTING(name, Type)                                                                                  \
    Type name##_safe() const                                                                                 \
    {                                                                                                        \
        return valueOr<Type>(#name, {});                                                                     \
    }

/// A setting that reads as the default when it is missing or of another kind.
#define APP_DEFAULTED_SETTING(name, Type, fallback)                                                          \
    APP_SETTING_SHAPE(name, Type)                                                                            \
    Type name() const                                                                                        \
    {                                                                                                        \
        return valueOr<Type>(#name, fallback);                                                               \
    }                                                                                                        \
    void name(Type value)                                                                                    \
    {                                                                                                        \
        values.insert_override(#name, value);                                                                \
    }

/// The player's settings: all that the client keeps between runs. Nothing is saved until `save` is called.
///
/// A file is taken as it is, so one from an earlier release lacks keys. The language, the volumes and `push`
/// then read as their defaults; other plain getters throw `std::out_of_range`. A setting of another kind is
/// set back to its default when the file is read.
///
/// The file ends in a comment with a digest of each setting, so that one changed character costs that setting
/// alone, and is never read as another value. A file without it, from an earlier release, reads as before.
class AppConf {
    static constexpr int FirstSettingLine = __LINE__;

public:
    static constexpr auto FileName = "appconf.ns";

    static AppConf* instance();

    /// Empties the settings in memory.
    void init() { values.clear(); }
    /// Back to not loaded.
    void reset() { *this = AppConf(); }

    /// Reads the file and applies it. Without a file it saves the defaults. Of a damaged one it keeps each
    /// setting that can still be read, fills in the defaults, and renames the file before it saves, because
    /// it may hold the only copy of a guest's account; unless `credentialLost`.
    void load();
    /// While `credentialLost`, writes nothing until an account is known (`localid` is not 0), and then first
    /// renames the damaged file.
    void save();
    /// The file could be read in part or not at all, and `localid` was not among what could be read, nor
    /// `loginid` to tell of a signed-in player. A new guest would silently leave the old one behind, so the
    /// damaged file stays in its place.
    bool credentialLost() const { return lostCredential; }
    /// The file was damaged, `localid` was kept but not `loginid`: whether the player had signed in or is a
    /// guest is not known.
    bool signInUnknown() const { return unknownSignIn; }
    /// Leaves `loginid` alone.
    void setDefault();
    /// Hands the volumes to the audio.
    void apply() const;
    /// There is one layout so far, so there is nothing to convert.
    void migrate() {}

    bool loaded() const { return isLoaded; }
    AppConf& loaded(bool value);

    /// The number of keys, by which a file from an earlier release is recognised.
    int size() const { return values.size(); }

    APP_SETTING(version, int)
    /// From 0 to 1.
    APP_DEFAULTED_SETTING(volume_bgm, float, DefaultVolume)
    APP_DEFAULTED_SETTING(volume_sfx, float, DefaultVolume)
    /// Whether local notifications are allowed.
    APP_DEFAULTED_SETTING(push, bool, DefaultPush)

    /// Always a language that the game has: the device's unless the settings name one.
    std::string locale() const;
    void locale(std::string language) { values.insert_override("locale", std::move(language)); }
    APP_SETTING_SHAPE(locale, std::string)

    /// The player's account on the server; 0 for none yet.
    APP_SAFE_SETTING(localid, long long)
    /// Empty for a guest, and missing before the first sign-in.
    APP_SAFE_SETTING(loginid, std::string)
    /// Whether the last sign-in went through the game services.
    APP_SETTING(google, bool)
    /// The wall time until which the shop's video for free rubies is locked.
    APP_SETTING(last_freeruby, long long)
    /// Whether the lobby has done its once-a-run set-up.
    APP_SETTING(runfirst, bool)

    /// How far the tutorial has come.
    APP_SAFE_SETTING(tutostep, int)
    /// The outfit last chosen.
    APP_SAFE_SETTING(outfit, int)
    /// How often the edited maze has been cleared in test plays.
    APP_SAFE_SETTING(mapclear, int)
    /// Set by the first clear of the first planet's last level, until the editor has shown the new maze.
    APP_SAFE_SETTING(first10, bool)
    /// The plays since the last interstitial advertisement.
    APP_SAFE_SETTING(fuel, int)

    /// The first setting in `stored` that is of another kind than it is read as, or "".
    static std::string faultOf(const libp::DynamicMap<std::string>& stored);

private:
    static constexpr float DefaultVolume = 1;

    template <int Line>
    static void checkSetting(libp::shape_line<Line>, libp::shape_check&, const libp::DynamicMap<std::string>&)
    {
    }
    /// Sets what is of another kind back to its default, with a line in the log for each.
    void repair();
    static constexpr bool DefaultPush = true;

    AppConf() = default;

    template <typename T>
    T valueOr(std::string_view key, T fallback) const
    {
        const auto found = values.find(key);
        return found != values.end() && found->second.cast_check<T>() ? found->second.cast<T>() : fallback;
    }

    /// What `load` makes of a damaged file.
    void salvage(bool readWhole);

    bool isLoaded = false;
    bool lostCredential = false;
    bool unknownSignIn = false;
    libp::DynamicMap<std::string> values;
};

#undef APP_SETTING_SHAPE
#undef APP_SETTING
#undef APP_SAFE_SETTING
#undef APP_DEFAULTED_SETTING
