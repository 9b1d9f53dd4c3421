#include "desktop/profile/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;

/// The server takes an id of digits alone for a guest's.
constexpr std::string_view IdPrefix = "desktop-";
constexpr std::size_t IdBytes = 16;
constexpr std::size_t IdDigits = 2 * IdBytes;
/// A digest of the id, written after it, so that one changed character is not taken for another player's id.
constexpr std::size_t CheckBytes = crypto_generichash_BYTES_MIN;
/// An id file written by an earlier release holds the id alone; anything longer than this is not one.
constexpr std::size_t MaxFileBytes = 256;

[[noreturn]] void failToWrite(const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

void startSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no source of random numbers.");
}

std::string hex(const unsigned char* bytes, std::size_t size)
{
    std::string digits(2 * size + 1, '\0');
    sodium_bin2hex(digits.data(), digits.size(), bytes, size);
    digits.pop_back();
    return digits;
}

std::string makePlayerId()
{
    std::array<unsigned char, IdBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return std::string(IdPrefix) + hex(bytes.data(), bytes.size());
}

std::string checkOf(const std::string& id)
{
    std::array<unsigned char, CheckBytes> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(id.data()),
                       id.size(), nullptr, 0);
    return hex(digest.data(), digest.size());
}

/// The id with its check, as the file holds it.
std::string idFileText(const std::string& id)
{
    return id + ' ' + checkOf(id) + '\n';
}

bool isWellFormed(const std::string& id)
{
    return id.starts_with(IdPrefix) && id.size() == IdPrefix.size() + IdDigits;
}

/// What the file holds, split at white space.
std::vector<std::string> wordsOf(const std::string& path)
{
    std::ifstream file(path);
    std::string text(MaxFileBytes + 1, '\0');
    file.read(text.data(), std::ssize(text));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad() || text.size() > MaxFileBytes)
        return {};
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

/// The file is never readable by others, and never there in part.
void writeSecret(const std::string& path, const std::string& text)
{
    const std::string draft = path + ".new";
    libp::Descriptor file;
    file.reset(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OwnerOnly));
    if (!file || ::write(file.get(), text.data(), text.size()) != std::ssize(text) ||
        ::fsync(file.get()) != 0 || ::rename(draft.c_str(), path.c_str()) != 0)
        failToWrite(path);
}

} // namespace

std::string Profile::defaultFolder()
{
    // By the XDG rules, a path that is not absolute counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "quantiver";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/quantiver";
    throw std::runtime_error("There is no home folder. Name a folder for the profile with --profile.");
}

Profile::Profile(const std::string& where) : folder(fs::absolute(where))
{
    std::error_code failure;
    if (fs::create_directories(folder, failure))
        fs::permissions(folder, fs::perms::owner_all, failure);
    if (failure)
        throw std::system_error(failure, "Cannot create the profile " + folder);
    acquireLock();
    loadPlayerId();
}

/// The system drops the lock with the process, so a crash leaves none behind.
void Profile::acquireLock()
{
    const std::string path = folder + "/lock";
    lock.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly));
    if (!lock)
        failToWrite(path);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno != EWOULDBLOCK)
        failToWrite(path);
    throw std::runtime_error("Quantiver is already running with the profile " + folder +
                             ".\nClose it first, or choose another profile with --profile.");
}

/// A file of an earlier release, with the id alone, is read as it is and then given its check. Another id in
/// the place of one that cannot be read would silently cost the player the account.
void Profile::loadPlayerId()
{
    const std::string path = folder + "/identity";
    startSodium();
    if (!fs::exists(path))
        writeSecret(path, idFileText(makePlayerId()));
    const std::vector<std::string> words = wordsOf(path);
    const bool checked = words.size() == 2;
    if ((words.size() != 1 && !checked) || !isWellFormed(words[0]) ||
        (checked && words[1] != checkOf(words[0])))
        throw std::runtime_error(
            "The player's identity in " + path +
            " cannot be read.\nRestore the file, or delete it to start as a new player.");
    playerId = words[0];
    if (!checked) {
        try {
            writeSecret(path, idFileText(playerId));
        } catch (const std::system_error&) {
            // The file still holds the id alone, which reads as before.
        }
    }
}

std::string userName()
{
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_name : "";
}

} // namespace desktop
