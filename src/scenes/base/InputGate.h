#pragma once

#include <memory>

/// Counts a scene's blocking animations. It is closed while any runs, and for a moment after the last.
class InputGate {
public:
    static constexpr long long GraceMs = 150;

    /// One count, given back when the hold is released or destroyed. It may outlive the gate.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(const std::shared_ptr<InputGate>& heldGate);
        Hold(Hold&& other) noexcept = default;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold() { release(); }

        void release();

    private:
        std::weak_ptr<InputGate> gate;
    };

    void push() { ++anistack; }
    /// Throws at zero.
    void pop();
    int count() const { return anistack; }
    bool isOpen() const;

private:
    /// Gives a count back, if there is any; the way out of a hold, which must not throw.
    void letGo();

    int anistack = 0;
    /// On the wall clock.
    long long holdInputUntil = 0;
};
