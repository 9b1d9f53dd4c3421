#pragma once

#include <functional>
#include <utility>

namespace libp {

/// Runs an action once, when it is destroyed. The action must not throw.
class FinalInvoker {
public:
    FinalInvoker() = default;
    explicit FinalInvoker(std::function<void()> finalAction) : action(std::move(finalAction)) {}
    FinalInvoker(FinalInvoker&& other) noexcept { move(other); }

    ~FinalInvoker()
    {
        if (action)
            action();
    }

    FinalInvoker& operator=(FinalInvoker other) noexcept
    {
        move(other);
        return *this;
    }

    /// Takes over the other's action. The one held so far is dropped without being run.
    void move(FinalInvoker& other) noexcept { action = std::exchange(other.action, nullptr); }

private:
    std::function<void()> action;
};

} // namespace libp
