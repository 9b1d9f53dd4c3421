#pragma once

#include "ui/widgets/InteractiveNode.h"

#include <bit>
#include <type_traits>

/// The id of a command together with the types it takes and gives, so that a builder and its callers agree:
///
///     constexpr Command<int> SetGold{1160000};
///     addCommand(*panel, SetGold, [holder](int gold) { ... });
///     sendCommand(*panel, SetGold, 600);
///
/// An int, an intptr_t, a bool or an enumerator travels in the pointer itself, anything else by address.
template <class Data = void, class Result = void>
struct Command {
    int id = 0;

    /// A later command of a numbered series.
    constexpr Command operator+(int index) const { return {id + index}; }
};

namespace command_data {

template <class T>
concept Immediate = std::is_same_v<T, int> || std::is_same_v<T, std::intptr_t> || std::is_same_v<T, bool> ||
    std::is_enum_v<T>;

template <class T>
void* pack(const T& value)
{
    if constexpr (Immediate<T>)
        return std::bit_cast<void*>(static_cast<std::intptr_t>(value));
    else
        return const_cast<T*>(&value);
}

template <class T>
decltype(auto) unpack(void* data)
{
    if constexpr (Immediate<T>)
        return static_cast<T>(std::bit_cast<std::intptr_t>(data));
    else
        return *static_cast<const T*>(data);
}

} // namespace command_data

/// The handler lives in `node`: it may look at the node and its descendants, but must not hold the node.
template <class Data, class Handler>
void addCommand(InteractiveNode& node, Command<Data> command, Handler handler)
{
    node.addFunc(command.id, [handler](InteractiveNode*, [[maybe_unused]] void* data) mutable -> void* {
        if constexpr (std::is_void_v<Data>)
            handler();
        else
            handler(command_data::unpack<Data>(data));
        return nullptr;
    });
}

/// A question: takes nothing and gives a number.
template <command_data::Immediate Result, class Handler>
void addCommand(InteractiveNode& node, Command<void, Result> command, Handler handler)
{
    node.addFunc(command.id,
                 [handler](InteractiveNode*, void*) { return command_data::pack<Result>(handler()); });
}

template <class Data>
void sendCommand(InteractiveNode& node, Command<Data> command, const std::type_identity_t<Data>& data)
{
    node.invokeFunc(command.id, command_data::pack(data));
}

template <class Result>
Result sendCommand(InteractiveNode& node, Command<void, Result> command)
{
    [[maybe_unused]] void* result = node.invokeFunc(command.id);
    if constexpr (!std::is_void_v<Result>)
        return command_data::unpack<Result>(result);
}
