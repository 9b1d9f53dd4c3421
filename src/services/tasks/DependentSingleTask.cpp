/*
 * Runs a function once and then takes the task out of the tree. The factories differ in what they
 * hand to build(): a delay, a condition, or the login mix of both. The base class holds back
 * update_internal() until the begin time; from then on isDue() decides, frame by frame, whether to
 * act.
 */
#include "services/tasks/DependentSingleTask.h"

#include "foundation/error.h"

namespace {

constexpr long long LoginDelayMs = 3000;
constexpr int LoginFrames = 11;

} // namespace

DependentSingleTask* DependentSingleTask::create(long long delay, const Function& func)
{
    return build(delay, nullptr, func);
}

DependentSingleTask* DependentSingleTask::create(const Checker& checker, const Function& func)
{
    // An empty checker makes isDue() true, so without this test the function would run on the
    // first update.
    if (!checker)
        throw libp::error("DependentSingleTask::create() checker is null.");
    return build(0, checker, func);
}

DependentSingleTask* DependentSingleTask::createLogin(const Checker& checker, const Function& func)
{
    DependentSingleTask* task = build(LoginDelayMs, checker, func);
    task->loginMode = true;
    return task;
}

DependentSingleTask* DependentSingleTask::build(long long delay, const Checker& checker, const Function& func)
{
    if (!func)
        throw libp::error("DependentSingleTask::create() func is null.");
    auto* task = engine::make<DependentSingleTask>(delay, checker, func);
    engine::initOrThrow(*task, "DependentSingleTask::create() failed to initialize.");
    return task;
}

DependentSingleTask::DependentSingleTask(long long delay, Checker checker, Function func)
    : DependentTask(delay), checker(std::move(checker)), func(std::move(func))
{
}

void DependentSingleTask::update_internal(long long /*gameTime*/)
{
    if (isDue())
        finishWith([this] { func(); });
}

bool DependentSingleTask::isDue()
{
    if (!checker)
        return true;
    // The count rises before it is compared: calls 1 to 11 give false and call 12 gives true.
    return loginMode ? ++frames > LoginFrames : checker();
}
