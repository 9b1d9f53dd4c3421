#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

namespace libp {

/// Receives each log line, without a line end. Calls come from any thread, but never two at once.
using log_sink = std::function<void(std::string_view line)>;

/// Chooses where the log goes; with no sink, as at start, it is silent. Returns the previous sink, which is
/// no longer running by then. A sink must not call this.
log_sink set_log_sink(log_sink sink);

/// Writes and flushes each line, after the time in UTC. A message may quote a request, so control characters
/// are blanked: nobody can forge a line.
log_sink stream_log_sink(std::ostream& out);

} // namespace libp
