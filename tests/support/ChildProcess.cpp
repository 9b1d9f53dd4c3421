/*
 * Starts a program whose output and errors go to one file in a temporary folder, then watches that
 * file and collects the exit status. awaitLine polls and wait blocks, both through hasEnded, which
 * keeps the status once waitpid has delivered it. From then on the process ID is neither waited
 * for nor signalled again.
 */
#include "support/ChildProcess.h"

#include "foundation/threads/thread.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

namespace {

constexpr const char* OutputName = "output";

std::string contentOf(const std::string& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The rest of the first complete line that has the label.
std::optional<std::string> valueAfter(const std::string& label, const std::string& text)
{
    const std::size_t start = text.find(label);
    const std::size_t end = text.find('\n', start);
    // One check covers both cases, as a search from npos finds nothing either. For the label
    // "port:", the text "port: 80" gives nothing until its line break has been written, and then "
    // 80".
    if (end == std::string::npos)
        return std::nullopt;
    return text.substr(start + label.size(), end - start - label.size());
}

pid_t spawn(const std::string& program, std::vector<std::string> arguments, const std::string& outputFile)
{
    arguments.insert(arguments.begin(), program);
    // The extra element stays null and ends the list for execv. The pointers lead into the
    // strings, so the arguments must not change after this.
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        pointers[i] = arguments[i].data();

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + program);
    if (pid > 0)
        return pid;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(pointers[0], pointers.data());
    _exit(EXIT_FAILURE);
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments)
    : pid(spawn(program, std::move(arguments), folder.path(OutputName)))
{
}

ChildProcess::~ChildProcess()
{
    stop(SIGKILL);
}

std::string ChildProcess::awaitLine(const std::string& label, const std::string& file)
{
    while (!hasEnded(WNOHANG)) {
        if (const auto rest = valueAfter(label, file.empty() ? output() : contentOf(file)))
            return *rest;
        libp::sleep(2);
    }
    throw std::runtime_error("the program has ended: " + output());
}

int ChildProcess::wait()
{
    // This call blocks, so the loop only goes round again if waitpid came back without the status,
    // for instance when a signal interrupted it.
    while (!hasEnded(0)) {
    }
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

int ChildProcess::stop(int signal)
{
    if (!status)
        kill(pid, signal);
    return wait();
}

std::string ChildProcess::output() const
{
    return contentOf(folder.path(OutputName));
}

long ChildProcess::peakMemoryKb() const
{
    // From "VmHWM:  5120 kB" stol skips the blanks, stops at the unit and gives 5120. An ended
    // process has no such line, and value() then throws.
    return std::stol(valueAfter("VmHWM:", contentOf("/proc/" + std::to_string(pid) + "/status")).value());
}

bool ChildProcess::hasEnded(int waitOptions)
{
    if (int result = 0; !status && waitpid(pid, &result, waitOptions) == pid)
        status = result;
    return status.has_value();
}
