#include "foundation/log_sink.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <ostream>

namespace libp {

log_sink stream_log_sink(std::ostream& out)
{
    return [&out](std::string_view message) {
        std::string line(message);
        std::ranges::replace_if(
            line, [](unsigned char character) { return std::iscntrl(character); }, ' ');

        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        out << std::put_time(gmtime_r(&now, &utc), "%FT%TZ ") << line << std::endl;
    };
}

} // namespace libp
