#pragma once

#include <exception>

namespace libp {

/// The socket was shut down before or during the call.
class NullSocketException : public std::exception {
public:
    const char* what() const noexcept override { return "NullSocketException"; }
};

} // namespace libp
