#pragma once

#include <stdexcept>

namespace server {

/// The database cannot be opened, read or written. Never the fault of a request.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace server
