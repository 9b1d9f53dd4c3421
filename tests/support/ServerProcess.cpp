/*
 * Runs the server program as a child process and watches it from a test. The child's output goes
 * to a file in a temporary folder, which endpoint polls for the address. The end of the process is
 * collected once, in hasEnded, and kept in `status`, on which wait, stop and endpoint rely.
 */
#include "support/ServerProcess.h"

#include "foundation/threads/thread.h"
#include "net/socket/resolve_endpoint.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

namespace {

constexpr const char* OutputName = "output";

// A file that can't be opened gives an empty string.
std::string contentOf(const std::string& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The rest of the first complete line that has the label.
std::optional<std::string> valueAfter(const std::string& label, const std::string& text)
{
    // If the label is missing, the search for the line's end starts at npos and fails too, so one
    // test covers both cases. A line still being written has no newline yet and counts as missing.
    const std::size_t start = text.find(label);
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
        return std::nullopt;
    return text.substr(start + label.size(), end - start - label.size());
}

pid_t spawn(std::vector<std::string> arguments, const std::string& outputFile)
{
    // By convention the first argument is the program itself.
    arguments.insert(arguments.begin(), QUANTIVER_SERVER_PROGRAM);
    // One element more than there are arguments: it stays null, which is how execv finds the end.
    // The list is built before the fork, as the child of a threaded process should make only
    // async-signal-safe calls.
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        pointers[i] = arguments[i].data();

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start the server");
    if (pid > 0)
        return pid;

    // Has the kernel kill the server when the thread that started it ends, so a crashed test
    // leaves none behind. The setting survives execv.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(pointers[0], pointers.data());
    // Reached if execv fails. _exit skips the exit handlers and buffered output copied from the
    // test process.
    _exit(EXIT_FAILURE);
}

} // namespace

// Starting the process needs the folder's path, so `folder` must be initialised before `pid`.
ServerProcess::ServerProcess(std::vector<std::string> arguments)
    : pid(spawn(std::move(arguments), folder.path(OutputName)))
{
}

ServerProcess::~ServerProcess()
{
    stop(SIGKILL);
}

libp::IPEndPoint ServerProcess::endpoint()
{
    // Checks without blocking, so a server that ends early leads to the exception with its output
    // instead of an endless wait.
    while (!hasEnded(WNOHANG)) {
        if (const auto address = valueAfter("listening on ", output()))
            return libp::resolve_endpoint(*address);
        libp::sleep(2);
    }
    throw std::runtime_error("the server has ended: " + output());
}

int ServerProcess::wait()
{
    // Blocks in waitpid; the loop repeats the call if a signal interrupts it.
    while (!hasEnded(0)) {
    }
    // A server ended by a signal has no exit code and gives -1, as after stop(SIGKILL).
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

int ServerProcess::stop(int signal)
{
    // Once the end has been collected, the system may give the pid to another process, so no
    // signal is sent then.
    if (!status)
        kill(pid, signal);
    return wait();
}

std::string ServerProcess::output() const
{
    return contentOf(folder.path(OutputName));
}

long ServerProcess::peakMemoryKb() const
{
    // Needs a running server, as the line is gone from /proc once it has ended. stol skips the
    // blanks before the number and stops at the unit.
    return std::stol(valueAfter("VmHWM:", contentOf("/proc/" + std::to_string(pid) + "/status")).value());
}

bool ServerProcess::hasEnded(int waitOptions)
{
    // waitpid reports an ended child once, so the result is kept and not asked for again.
    if (int result = 0; !status && waitpid(pid, &result, waitOptions) == pid)
        status = result;
    return status.has_value();
}
