/*
 * Builds actions out of a few kinds of step. Sequence, Spawn and Forever hold other actions and
 * pass time down to them; Tween and Call work on the node. An advance takes the frame's seconds
 * and, on ending, leaves what it didn't use for whatever follows. The timed functions make a tween
 * whose outer lambda reads the node when the step begins and whose inner one applies the progress.
 * Progress lives in the steps, so a body must be rewound before it runs again.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionStep.h"
#include "engine/nodes/Node.h"
#include "foundation/error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// Frame times are floats, so their sum may fall just short of a duration that they are meant to fill.
constexpr double Tolerance = 1e-6;

// Ten tolerances are 0.00001 seconds. A body at least that long uses up more than the rounding
// slack on each pass, so a loop over it ends within the frame.
bool isInstant(const Action& action)
{
    return action.getDuration() < 10 * Tolerance;
}

// A class passes itself as `Derived`; the cast in `clone` relies on it.
template <class Derived>
class Copyable : public ActionStep {
public:
    std::unique_ptr<ActionStep> clone() const final
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Sequence final : public Copyable<Sequence> {
public:
    explicit Sequence(std::vector<Action> parts) : steps(std::move(parts)) {}

    double getDuration() const override
    {
        double sum = 0;
        for (const Action& step : steps)
            sum += step.getDuration();
        return sum;
    }

    void rewind() override
    {
        current = 0;
        for (Action& step : steps)
            step.getStep().rewind();
    }

    bool advance(const ActionTarget& target, double& seconds) override
    {
        // Time left by one step feeds the next. With 0.98 of a 1 second delay gone, a frame of
        // 0.05 leaves 0.03, and a following 0.2 second fade starts at progress 0.15.
        for (; current < steps.size(); ++current) {
            // Once stopped, only steps of no duration still run. The runner then drops the action,
            // although it hasn't ended.
            if (target.stopped && !isInstant(steps[current]))
                return false;
            if (!steps[current].getStep().advance(target, seconds))
                return false;
        }
        return true;
    }

private:
    std::vector<Action> steps;
    std::size_t current = 0;
};

class Spawn final : public Copyable<Spawn> {
public:
    explicit Spawn(std::vector<Action> parts)
    {
        for (Action& part : parts)
            branches.push_back({std::move(part)});
    }

    double getDuration() const override
    {
        double longest = 0;
        for (const Branch& branch : branches)
            longest = std::max(longest, branch.action.getDuration());
        return longest;
    }

    void rewind() override
    {
        for (Branch& branch : branches) {
            branch.action.getStep().rewind();
            branch.ended = false;
        }
    }

    bool advance(const ActionTarget& target, double& seconds) override
    {
        const double given = seconds;
        bool allEnded = true;
        for (Branch& branch : branches) {
            if (branch.ended)
                continue;
            // Branches run side by side, so each gets the whole frame. The least time left belongs
            // to the branch that ends last: 0.1 and 0.3 seconds in a frame of 0.5 leave 0.4 and
            // 0.2, and 0.2 is passed on.
            double left = given;
            branch.ended = branch.action.getStep().advance(target, left);
            allEnded = allEnded && branch.ended;
            seconds = std::min(seconds, left);
        }
        return allEnded;
    }

private:
    struct Branch {
        Action action;
        bool ended = false;
    };

    std::vector<Branch> branches;
};

class Forever final : public Copyable<Forever> {
public:
    explicit Forever(Action repeated) : body(std::move(repeated)), oncePerFrame(isInstant(body)) {}

    double getDuration() const override { return std::numeric_limits<double>::infinity(); }
    void rewind() override { body.getStep().rewind(); }

    bool advance(const ActionTarget& target, double& seconds) override
    {
        // A body of 0.1 seconds in a frame of 0.25 runs twice, leaving 0.15 and then 0.05, and
        // begins a third pass with that.
        while (!target.stopped && body.getStep().advance(target, seconds)) {
            rewind();
            // Such a body uses up next to no time, so the loop would go on within the frame.
            if (oncePerFrame)
                break;
        }
        return false;
    }

private:
    Action body;
    bool oncePerFrame;
};

/// Runs a change over a duration. `Begin` looks at the node when the step begins and returns the change,
/// which is then called with the node and a progress from 0 to 1.
template <class Begin>
class Tween final : public Copyable<Tween<Begin>> {
public:
    Tween(float seconds, Begin beginChange) : duration(std::max(seconds, 0.F)), begin(std::move(beginChange))
    {
    }

    double getDuration() const override { return duration; }

    void rewind() override
    {
        elapsed = 0;
        // The next run looks at the node afresh, so a repeated `moveBy` goes on from where the
        // node is by then.
        change.reset();
    }

    bool advance(const ActionTarget& target, double& seconds) override
    {
        if (!change)
            change.emplace(begin(target.node));
        elapsed += seconds;
        // A zero duration ends at once, even on a slightly negative time, and so never reaches the
        // division below.
        const bool ended = duration == 0 || elapsed >= duration - Tolerance;
        // This may fall just below zero: ending a 1 second step at 0.9999995 leaves -0.0000005.
        // The next step makes up for it, which is why progress is held at 0 or more.
        if (ended)
            seconds = elapsed - duration;
        (*change)(target.node, ended ? 1.F : static_cast<float>(std::max(elapsed, 0.0) / duration));
        return ended;
    }

private:
    double duration;
    Begin begin;
    double elapsed = 0;
    std::optional<std::invoke_result_t<Begin, const Node&>> change;
};

class Call final : public Copyable<Call> {
public:
    explicit Call(std::function<void(Node&)> called) : function(std::move(called)) {}

    double getDuration() const override { return 0; }
    void rewind() override {}

    bool advance(const ActionTarget& target, double& /*seconds*/) override
    {
        function(target.node);
        return true;
    }

private:
    std::function<void(Node&)> function;
};

template <class Begin>
Action tween(float seconds, Begin begin)
{
    return Action(std::make_unique<Tween<Begin>>(seconds, std::move(begin)));
}

template <class Function>
void requireCallable(const Function& function)
{
    if (!function)
        throw libp::error("engine::call() function is null.");
}

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> steps)
{
    return Action(std::make_unique<Spawn>(std::move(steps)));
}

Action repeatForever(Action body)
{
    return Action(std::make_unique<Forever>(std::move(body)));
}

Action delay(float seconds)
{
    return tween(seconds, [](const Node&) { return [](Node&, float) {}; });
}

Action moveBy(float seconds, Vec2 offset)
{
    return tween(seconds, [offset](const Node& first) {
        return [offset, from = first.getPosition(), last = first.getPosition()](Node& node, float t) mutable {
            // Whatever else moved the node since the last frame shifts the start too. With an
            // offset of 100 from 0, the node is set to 50 at half way; if something pushes it to
            // 60, `from` grows by 10 and progress 0.6 gives 70.
            from += node.getPosition() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

Action moveTo(float seconds, Vec2 position)
{
    return tween(seconds, [position](const Node& first) {
        return [from = first.getPosition(), position](Node& node, float t) {
            node.setPosition(std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t));
        };
    });
}

Action rotateBy(float seconds, float degrees)
{
    return tween(seconds, [degrees](const Node& first) {
        return [from = first.getRotation(), degrees](Node& node, float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [degrees](const Node& first) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
        // -10, the same angle as 350, up to exactly 10.
        const float turn = std::remainder(degrees - first.getRotation(), 360.F);
        return [turn, degrees](Node& node, float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [to = Vec2(scaleX, scaleY)](const Node& first) {
        return [from = Vec2(first.getScaleX(), first.getScaleY()), to](Node& node, float t) {
            node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
        };
    });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [opacity](const Node& first) {
        return [from = first.getOpacity(), opacity](Node& node, float t) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, Opaque);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action call(std::function<void()> function)
{
    // Checked before wrapping, because a std::function made from the lambda is never null.
    requireCallable(function);
    return call([function = std::move(function)](Node&) { function(); });
}

Action call(std::function<void(Node&)> function)
{
    requireCallable(function);
    return Action(std::make_unique<Call>(std::move(function)));
}

Action removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
