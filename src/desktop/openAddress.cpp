#include "desktop/openAddress.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

namespace desktop {
namespace {

constexpr std::array Schemes{"https://", "http://", "mailto:"};

} // namespace

bool openAddress(const std::string& address)
{
    if (std::ranges::none_of(Schemes, [&](const char* scheme) { return address.starts_with(scheme); }))
        return false;

    // A handler may run for as long as the browser does, so those that have ended are collected next time.
    static std::vector<pid_t> handlers;
    std::erase_if(handlers, [](pid_t handler) { return ::waitpid(handler, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t handler = 0;
    if (::posix_spawnp(&handler, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    handlers.push_back(handler);
    return true;
}

} // namespace desktop
