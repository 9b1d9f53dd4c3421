#pragma once

#include "services/tasks/DependentTask.h"

/// Calls a function once: after a delay, or as soon as a condition holds.
class DependentSingleTask final : public DependentTask {
public:
    using Checker = std::function<bool()>;
    using Function = std::function<void()>;

    static DependentSingleTask* create(long long delay, const Function& func);
    /// Asks the checker once a frame.
    static DependentSingleTask* create(const Checker& checker, const Function& func);
    /// Waits three seconds and, if there is a checker, eleven frames more. The checker is never asked.
    static DependentSingleTask* createLogin(const Checker& checker, const Function& func);

    DependentSingleTask(long long delay, Checker checker, Function func);

private:
    static DependentSingleTask* build(long long delay, const Checker& checker, const Function& func);

    void update_internal(long long gameTime) override;
    bool isDue();

    Checker checker;
    Function func;
    int frames = 0;
    bool loginMode = false;
};
