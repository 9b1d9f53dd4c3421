#pragma once

#include "foundation/event.h"

#include <vector>

namespace libp {

/// A value that tells its subscribers of every assignment, also of one that changes nothing.
template <typename T>
class ObservableProperty {
public:
    /// False, and nothing changes, if `key` has a subscriber already.
    bool subscribe(int key, const std::function<void(T)>& handler)
    {
        for (const int taken : keys) {
            if (taken == key)
                return false;
        }
        keys.push_back(key);
        assigned += [handler](T newValue) { handler(newValue); };
        return true;
    }

    /// The value is stored before the subscribers run.
    ObservableProperty& operator=(const T& newValue)
    {
        value = newValue;
        assigned(value);
        return *this;
    }

    const T& get() const { return value; }
    operator const T&() const { return value; }

private:
    std::vector<int> keys;
    event<T> assigned;
    T value{};
};

} // namespace libp
