#include "desktop/profile/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;

/// The server takes an id of digits alone for a guest's.
constexpr std::string_view IdPrefix = "desktop-";
constexpr std::size_t IdBytes = 16;
constexpr std::size_t IdDigits = 2 * IdBytes;

[[noreturn]] void failToWrite(const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

std::string makePlayerId()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no source of random numbers.");
    std::array<unsigned char, IdBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, IdDigits + 1> digits{};
    return std::string(IdPrefix) + sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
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

void Profile::loadPlayerId()
{
    const std::string path = folder + "/identity";
    if (!fs::exists(path))
        writeSecret(path, makePlayerId() + '\n');
    std::ifstream(path) >> playerId;
    // A new id in its place would silently cost the player the account.
    if (!playerId.starts_with(IdPrefix) || playerId.size() != IdPrefix.size() + IdDigits)
        throw std::runtime_error(
            "The player's identity in " + path +
            " cannot be read.\nRestore the file, or delete it to start as a new player.");
}

std::string userName()
{
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_name : "";
}

} // namespace desktop
