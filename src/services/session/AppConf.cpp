#include "services/session/AppConf.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "services/AudioHandle.h"
#include "services/files/IoHandle.h"
#include "services/libgx/LanguageCode.h"

#include <sodium.h>

#include <array>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Settings = libp::DynamicMap<std::string>;

constexpr int LayoutVersion = 1;

/// Opens the comment after the settings' value, which the value's reader passes over.
constexpr std::string_view CheckOpening = "\n{check";
/// Of each setting's digest; enough that damage goes unseen once in 2^64.
constexpr std::size_t DigestBytes = 8;

/// One setting "[:name][kind:value]" as the file holds it.
struct Entry {
    std::string_view text;
    std::string name;
    libp::Dynamic value;
};

std::optional<Settings> parse(std::string_view text)
try {
    const libp::Dynamic content =
        DynamicNetTextSerializer::instance()->deserialize(std::string(text).c_str());
    return content.cast_check<Settings>() ? std::optional(content.cast<Settings>()) : std::nullopt;
} catch (const libp::error&) {
    return std::nullopt;
}

std::string digestOf(std::string_view text)
{
    [[maybe_unused]] static const bool ready = sodium_init() >= 0;
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    std::array<char, 2 * DigestBytes + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), digest.data(), DigestBytes);
}

/// The settings of a text, each read on its own, so that where one is damaged the others are still found.
/// A setting's value holds no bracket: the settings are all plain values, and strings escape brackets.
std::vector<Entry> entriesOf(std::string_view text)
{
    std::vector<Entry> entries;
    for (std::size_t at = text.find("[:"); at != std::string_view::npos; at = text.find("[:", at + 1)) {
        const std::size_t nameEnd = text.find_first_of("[]", at + 1);
        if (nameEnd == std::string_view::npos || text.substr(nameEnd, 2) != "][")
            continue;
        const std::size_t valueEnd = text.find_first_of("[]", nameEnd + 2);
        if (valueEnd == std::string_view::npos || text[valueEnd] != ']')
            continue;
        const std::string_view entry = text.substr(at, valueEnd + 1 - at);
        std::optional<Settings> setting = parse(libp::make_str("[smap:%0]", entry));
        if (!setting || setting->size() != 1)
            continue;
        auto& [name, value] = *setting->begin();
        entries.push_back({.text = entry, .name = name, .value = value});
        at = valueEnd;
    }
    return entries;
}

/// What could be read of the settings file.
struct StoredSettings {
    Settings values;
    /// The file read as it was written: nothing in it was changed or cut away.
    bool whole = false;
};

StoredSettings readSettings(std::string_view file)
{
    std::size_t checkAt = file.rfind(CheckOpening);
    // Digests that are cut short, and so lack the closing brace, tell nothing of the settings before them.
    if (checkAt != std::string_view::npos && file.find('}', checkAt) == std::string_view::npos)
        checkAt = std::string_view::npos;
    const std::string_view text = file.substr(0, checkAt);
    std::optional<Settings> parsed = parse(text);
    const std::vector<Entry> entries = entriesOf(text);

    StoredSettings stored;
    if (checkAt == std::string_view::npos) {
        // Written by an earlier release, or cut short before the end; nothing tells a changed value.
        stored.whole = parsed.has_value();
        if (stored.whole)
            stored.values.move(*parsed);
        else
            for (const Entry& entry : entries)
                stored.values.insert_override(entry.name, entry.value);
        return stored;
    }
    const std::string_view check = file.substr(checkAt + CheckOpening.size());
    std::istringstream words{std::string(check.substr(0, check.find('}')))};
    const std::set<std::string> digests{std::istream_iterator<std::string>(words),
                                        std::istream_iterator<std::string>()};
    for (const Entry& entry : entries) {
        if (digests.contains(digestOf(entry.text)))
            stored.values.insert_override(entry.name, entry.value);
    }
    const auto found = std::ssize(entries);
    stored.whole =
        parsed && parsed->size() == found && stored.values.size() == found && std::ssize(digests) == found;
    return stored;
}

std::string withCheck(std::string text)
{
    std::string check(CheckOpening);
    for (const Entry& entry : entriesOf(text))
        check += ' ' + digestOf(entry.text);
    return text + check + "}\n";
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
    lostCredential = unknownSignIn = false;
    IoHandle* io = IoHandle::instance();
    const libp::shared_buf file = io->readBinaryFile(FileName);
    if (!file && !io->isFileExists(FileName)) {
        setDefault();
        save();
        loaded(true);
        return;
    }
    // A file of 0 or 1 byte is no less damaged: the game never writes one.
    StoredSettings stored = readSettings(file ? std::string_view(file.begin(), file.length()) : "");
    values.move(stored.values);
    if (!stored.whole || !faultOf(values).empty())
        salvage(stored.whole);
    apply();
    loaded(true);
}

void AppConf::salvage(bool readWhole)
{
    const bool localIdKept = values.contains("localid") && values.get("localid").cast_check<long long>();
    const bool loginIdKept = values.contains("loginid") && values.get("loginid").cast_check<std::string>();
    const bool localIdLost = !localIdKept && (!readWhole || values.contains("localid"));
    if (!readWhole) {
        AppConf defaults;
        defaults.setDefault();
        for (const auto& [name, value] : defaults.values) {
            if (!values.contains(name))
                values.insert_override(name, value);
        }
    }
    repair();
    lostCredential = localIdLost && loginid_safe().empty();
    unknownSignIn = localIdKept && !loginIdKept && localid_safe() != 0;
    if (lostCredential) {
        libp::log(
            "AppConf::load() the settings cannot be read, nor the guest's account in them; the file stays");
        return;
    }
    setDamagedFileAside(readWhole ? "hold a value of another kind" : "are damaged");
    save();
}

void AppConf::save()
{
    if (lostCredential) {
        if (localid_safe() == 0)
            return;
        lostCredential = false;
        setDamagedFileAside("could not be read");
    }
    libp::shared_buf text;
    // From a non-const map, the value would be moved out.
    DynamicNetTextSerializer::instance()->serialize(std::as_const(values), text);
    const std::string file = withCheck(text.make_str());
    IoHandle::instance()->writeBinaryFile(FileName, file.data(), static_cast<int>(file.size()));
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
    // A language without texts in the package would stop every start at its missing "locale_%0.ns".
    const auto stored = valueOr<std::string>("locale", "");
    return LanguageCode::isSupported(stored) ? stored : LanguageCode::getSystemLanguage().get();
}
