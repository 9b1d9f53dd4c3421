#include "services/session/AppConf.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "services/AudioHandle.h"
#include "services/files/IoHandle.h"
#include "services/libgx/LanguageCode.h"

#include <optional>

namespace {

using Settings = libp::DynamicMap<std::string>;

constexpr int LayoutVersion = 1;

std::optional<Settings> parse(const libp::shared_buf& file)
try {
    const libp::Dynamic content = DynamicNetTextSerializer::instance()->deserialize(file.make_str().c_str());
    return content.cast_check<Settings>() ? std::optional(content.cast<Settings>()) : std::nullopt;
} catch (const libp::error&) {
    return std::nullopt;
}

/// Never replaces a file that was set aside before.
void setDamagedFileAside(const char* why)
{
    IoHandle* io = IoHandle::instance();
    int number = 0;
    std::string name;
    do
        name = libp::make_str("%0.damaged%1", AppConf::FileName, ++number);
    while (io->isFileExists(name));

    if (io->renameFile(AppConf::FileName, name))
        libp::log("AppConf::load() the settings %0 and are kept as %1", why, name);
}

std::optional<Settings> readSettingsFile()
{
    IoHandle* io = IoHandle::instance();
    const libp::shared_buf file = io->readBinaryFile(AppConf::FileName);
    const bool nothingStored = file ? file.length() <= 1 : !io->isFileExists(AppConf::FileName);
    if (nothingStored)
        return std::nullopt;

    std::optional<Settings> stored = parse(file);
    if (!stored)
        setDamagedFileAside("cannot be read");
    return stored;
}

} // namespace

AppConf* AppConf::instance()
{
    static AppConf conf;
    return &conf;
}

std::string AppConf::faultOf(const Settings& stored)
{
    libp::shape_check check(nullptr, /*partial=*/true);
    [&]<int... Offsets>(std::integer_sequence<int, Offsets...>)
    {
        ((check.fits() ? checkSetting(libp::shape_line<FirstSettingLine + Offsets>{}, check, stored)
                       : void()),
         ...);
    }
    (std::make_integer_sequence<int, libp::MaxViewLines>{});
    return check.fault();
}

void AppConf::repair()
{
    AppConf defaults;
    defaults.setDefault();
    for (std::string fault = faultOf(values); !fault.empty(); fault = faultOf(values)) {
        // The key is the fault's first word.
        const std::string key = fault.substr(0, fault.find(' '));
        libp::log("AppConf::load() %0; it is set back to its default", fault);
        if (defaults.values.contains(key))
            values.insert_override(key, defaults.values.get(key));
        else
            values = [&] {
                Settings kept;
                for (const auto& [name, value] : values) {
                    if (name != key)
                        kept.insert_override(name, value);
                }
                return kept;
            }();
    }
}

void AppConf::load()
{
    if (std::optional<Settings> stored = readSettingsFile()) {
        values.move(*stored);
        if (!faultOf(values).empty()) {
            setDamagedFileAside("hold a value of another kind");
            repair();
            save();
        }
        apply();
    } else {
        setDefault();
        save();
    }
    loaded(true);
}

void AppConf::save() const
{
    libp::shared_buf text;
    DynamicNetTextSerializer::instance()->serialize(values, text);
    IoHandle::instance()->writeBinaryFile(FileName, text);
}

void AppConf::setDefault()
{
    version(LayoutVersion);
    volume_bgm(DefaultVolume);
    volume_sfx(DefaultVolume);
    locale(libgx::LanguageCode::getSystemLanguage().get());
    localid(0);
    push(DefaultPush);
    last_freeruby(0);
    runfirst(false);
    tutostep(0);
    google(false);
    outfit(0);
    mapclear(0);
    first10(false);
    fuel(0);
}

void AppConf::apply() const
{
    AudioHandle::instance()->setEffectVolume(volume_sfx());
    AudioHandle::instance()->setBackgroundVolume(volume_bgm());
}

AppConf& AppConf::loaded(bool value)
{
    isLoaded = value;
    return *this;
}

std::string AppConf::locale() const
{
    using libgx::LanguageCode;
    const auto stored = valueOr<std::string>("locale", "");
    return LanguageCode::isSupported(stored) ? stored : LanguageCode::getSystemLanguage().get();
}
