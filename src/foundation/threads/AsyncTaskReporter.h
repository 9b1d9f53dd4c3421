#pragma once

#include "foundation/values/Dynamic.h"

#include <functional>

namespace libp {

/// Takes the one result of an AsyncTask, from any thread. Copies report to the same task and keep it alive.
class AsyncTaskReporter {
public:
    AsyncTaskReporter() = default;
    explicit AsyncTaskReporter(std::function<void(Dynamic)> receiver) : receiver(std::move(receiver)) {}

    void report(const Dynamic& result) const { receiver(result); }
    void report(Dynamic&& result) const { receiver(std::move(result)); }

private:
    std::function<void(Dynamic)> receiver;
};

} // namespace libp
