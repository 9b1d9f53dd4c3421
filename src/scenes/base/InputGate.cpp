/*
 * Counts the holds on a scene's input and keeps it closed for a short time after a count is given
 * back.
 */
#include "scenes/base/InputGate.h"

#include "foundation/error.h"
#include "foundation/time/Clock.h"

#include <utility>

InputGate::Hold::Hold(const std::shared_ptr<InputGate>& heldGate) : gate(heldGate)
{
    heldGate->push();
}

InputGate::Hold& InputGate::Hold::operator=(Hold&& other) noexcept
{
    release();
    gate = std::move(other.gate);
    return *this;
}

void InputGate::Hold::release()
{
    // The pointer is emptied first, so a second release does nothing.
    if (const auto held = std::exchange(gate, {}).lock())
        held->letGo();
}

void InputGate::pop()
{
    if (anistack == 0)
        throw libp::error("BaseScene::popAnimationStack() anistack is zero.");
    letGo();
}

void InputGate::letGo()
{
    if (anistack == 0)
        return;
    --anistack;
    holdInputUntil = libp::now() + GraceMs;
}

bool InputGate::isOpen() const
{
    // A count given back at 1000 keeps the gate closed through 1150; it opens at 1151.
    return anistack == 0 && holdInputUntil < libp::now();
}
