#pragma once

#include <exception>
#include <string>

namespace libp {

/// The one exception of the game. Its text names the class and function first, then the problem, and is
/// logged on construction, so a failure leaves a trace even when it is caught.
class error : public std::exception {
public:
    explicit error(const std::string& message);

    const char* what() const noexcept override { return message.c_str(); }

private:
    void init(const std::string& text);

    std::string message;
};

} // namespace libp
