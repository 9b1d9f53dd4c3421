#pragma once

#include <unistd.h>

namespace libp {

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    /// Closes what it holds and takes over `opened`.
    void reset(int opened = None)
    {
        if (number != None)
            ::close(number);
        number = opened;
    }

    int get() const { return number; }
    explicit operator bool() const { return number != None; }

private:
    static constexpr int None = -1;

    int number = None;
};

} // namespace libp
