#pragma once

#include "records/remote/RemoteBindResultCode.h"

#include <stdexcept>

namespace server {

using ResultCode = RemoteBindResultCode;

/// Ends a request with a result code. All that the request has changed is undone, so a rule may charge first
/// and check later. The text is sent and logged: it must not quote the request.
class Refusal : public std::runtime_error {
public:
    Refusal(ResultCode code, const char* reason) : std::runtime_error(reason), code(code) {}

    const ResultCode code;
};

inline void require(bool condition, ResultCode code, const char* reason)
{
    if (!condition)
        throw Refusal(code, reason);
}

inline void require(bool condition, const char* reason)
{
    require(condition, ResultCode::ConditionNotMatched, reason);
}

/// Both ends are allowed.
inline void requireRange(long long value, long long first, long long last, const char* reason)
{
    require(value >= first && value <= last, reason);
}

} // namespace server
