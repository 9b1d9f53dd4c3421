#pragma once

#include "foundation/error.h"

#include <mutex>

namespace libp {

/// Holds a mutex for the length of a scope.
class [[nodiscard]] waithandle {
public:
    waithandle() = default;

    static waithandle create(std::mutex* mutex)
    {
        if (!mutex)
            throw error("waithandle::create() mutex is null");
        return waithandle(*mutex);
    }

    explicit operator bool() const { return lock.owns_lock(); }

private:
    explicit waithandle(std::mutex& mutex) : lock(mutex) {}

    std::unique_lock<std::mutex> lock;
};

} // namespace libp
