#pragma once

#include <string>

namespace desktop {

/// Hands a web or "mailto:" address to the desktop's handler, without waiting for it. False for any other
/// kind of address, and if the desktop has no handler.
bool openAddress(const std::string& address);

} // namespace desktop
