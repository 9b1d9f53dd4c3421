#pragma once

#include "net/socket/IPEndPoint.h"

namespace libp {

/// Reads "HOST:PORT" as a command line gives it; a host name is looked up. Throws `error` otherwise.
IPEndPoint resolve_endpoint(const std::string& text);

} // namespace libp
