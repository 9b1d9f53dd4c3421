#pragma once

#include "foundation/log_sink.h"

#include <fstream>
#include <string>

namespace desktop {

/// Sends the log to a file while it exists. The run before keeps its log, under the same name with ".old".
class LogFile {
public:
    explicit LogFile(const std::string& path);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    std::ofstream file;
    libp::log_sink previous;
};

} // namespace desktop
