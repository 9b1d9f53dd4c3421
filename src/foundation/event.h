#pragma once

#include "foundation/error.h"

#include <functional>
#include <memory>
#include <vector>

namespace libp {

/// A list of handlers that are called together, in the order they were bound.
/// A firing calls exactly the handlers that were bound when it began, so a handler may bind, clear, fire
/// again or destroy the event.
template <typename... Args>
class event {
public:
    using Handler = std::function<void(Args...)>;

    event() = default;
    event(event&&) noexcept = default;

    event(const event& other)
    {
        if (other.handlers) {
            for (const auto& handler : *other.handlers)
                bind(*handler);
        }
    }

    event& operator=(event other) noexcept
    {
        handlers.swap(other.handlers);
        return *this;
    }

    void bind(Handler handler)
    {
        if (!handler)
            throw error("event::bind() handler should not be null.");
        if (!handlers)
            handlers = std::make_shared<Handlers>();
        handlers->push_back(std::make_unique<Handler>(std::move(handler)));
    }

    event& operator+=(Handler handler)
    {
        bind(std::move(handler));
        return *this;
    }

    /// An exception from a handler passes out and skips the handlers after it.
    void invoke(Args... arguments) const
    {
        const std::shared_ptr<const Handlers> firing = handlers;
        const std::size_t count = firing ? firing->size() : 0;
        for (std::size_t i = 0; i < count; ++i)
            (*(*firing)[i])(arguments...);
    }

    void operator()(Args... arguments) const { invoke(arguments...); }

    void clear() { handlers.reset(); }
    bool empty() const { return !handlers; }

    /// Lets others bind to an event of an owner that they may not change otherwise.
    event& get() const { return const_cast<event&>(*this); }

private:
    /// Each handler has its own allocation, so that it stays in place when the list grows under it.
    using Handlers = std::vector<std::unique_ptr<Handler>>;

    std::shared_ptr<Handlers> handlers;
};

} // namespace libp
