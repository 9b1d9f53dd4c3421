#pragma once

#include "support/ShellLog.h"

#include <optional>
#include <string>
#include <vector>

/// The platform of a game under test: it notes every signal, and answers as its fields say. Answers reach the
/// game with its next frame; `ShellLog::answer` sends one by hand.
class ScriptedShell {
public:
    enum class Answer { Yes, No, Never };

    /// Becomes the shell of the game that is being launched.
    void connect();

    const std::vector<ShellLog::Signal>& signals() const { return received; }
    /// The payloads of the signals with a `shell::code`, each as `describe` writes it.
    std::vector<std::string> sent(int code) const;
    void clear() { received.clear(); }

    Answer signIn = Answer::Yes;
    Answer video = Answer::Yes;
    Answer purchase = Answer::Yes;
    /// Without a value, the question goes unanswered.
    std::optional<std::string> playerId;
    std::optional<std::string> nickname;

private:
    void respond(int code, const libp::Dynamic& payload) const;

    std::vector<ShellLog::Signal> received;
};
