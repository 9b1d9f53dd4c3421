/*
 * Moves the last log aside before opening a new one, and restores the earlier sink before the
 * stream closes.
 */
#include "desktop/profile/LogFile.h"

#include <cstdio>

namespace desktop {

LogFile::LogFile(const std::string& path)
{
    std::rename(path.c_str(), (path + ".old").c_str());
    file.open(path);
    previous = libp::set_log_sink(libp::stream_log_sink(file));
}

LogFile::~LogFile()
{
    libp::set_log_sink(std::move(previous));
}

} // namespace desktop
