#pragma once

#include "services/shell/Plugin.h"
#include "services/shell/ShellPayload.h"

#include <vector>

/// A shell that notes the game's signals while it exists, and answers only when told to.
class ShellLog {
public:
    struct Signal {
        int code;
        libp::Dynamic payload;
    };

    ShellLog()
    {
        Plugin::instance()->setShell([this](int code, const std::string& bytes) {
            received.push_back({code, shell::decode(bytes)});
        });
    }

    ShellLog(const ShellLog&) = delete;
    ShellLog& operator=(const ShellLog&) = delete;
    ~ShellLog() { Plugin::instance()->setShell(nullptr); }

    const std::vector<Signal>& signals() const { return received; }
    void clear() { received.clear(); }

    /// The game hears it with its next frame.
    static void answer(int code, std::initializer_list<shell::Field> fields)
    {
        Plugin::instance()->notify(code, shell::encode(shell::makePayload(fields)).c_str());
    }

private:
    std::vector<Signal> received;
};
