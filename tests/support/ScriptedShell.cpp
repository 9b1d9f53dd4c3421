/*
 * Plays the platform's part for a game under test. Once connected, it decodes and stores each
 * signal, then lets respond choose an answer from the public fields, which a test may change
 * between signals. Answers go out through ShellLog::answer under the code of the signal they
 * belong to.
 */
#include "support/ScriptedShell.h"

#include "services/shell/ShellSignals.h"
#include "support/describe.h"

using namespace shell;

void ScriptedShell::connect()
{
    // The callback keeps `this`, so the object must stay alive and in place while the game can
    // still send signals.
    Plugin::instance()->setShell([this](int signal, const std::string& bytes) {
        // Stored before it is answered, as respond reads the payload from the stored entry.
        received.push_back({signal, decode(bytes)});
        respond(signal, received.back().payload);
    });
}

// Gives the payloads in the order they came, and an empty list if the signal was never sent.
std::vector<std::string> ScriptedShell::sent(int code) const
{
    std::vector<std::string> payloads;
    for (const ShellLog::Signal& signal : received) {
        if (signal.code == code)
            payloads.push_back(describe(signal.payload));
    }
    return payloads;
}

void ScriptedShell::respond(int signal, const libp::Dynamic& payload) const
{
    // Looks a field up when a branch asks for it, as not every signal carries the same fields.
    const auto field = [&](const char* name) -> const libp::Dynamic& {
        return payload.cast<Payload>().get(name);
    };

    if (signal == code::GameServices && signIn != Answer::Never) {
        // A value of 0 is answered with SignedOut whatever `signIn` says; any other value signs in
        // if it is Yes.
        const bool signedIn = field(key::Value).cast<int>() != 0 && signIn == Answer::Yes;
        ShellLog::answer(signal, {{key::Action, signedIn ? action::SignedIn : action::SignedOut}});
    } else if (signal == code::PlayerId && playerId) {
        ShellLog::answer(signal, {{key::Return, *playerId}});
    } else if (signal == code::Nickname && nickname) {
        ShellLog::answer(signal, {{key::Return, *nickname}});
    } else if (signal == code::Advertisement && video != Answer::Never) {
        // The category and key are sent back as they came, so the answer names the video that was
        // asked for.
        ShellLog::answer(signal,
                         {{key::Return, video == Answer::Yes ? result::VideoWatched : result::Cancelled},
                          {key::Category, field(key::Category)},
                          {key::Key, field(key::Key)}});
    } else if (signal == code::Purchase && purchase != Answer::Never) {
        // No is answered as a cancelled purchase, while Never leaves the game waiting.
        ShellLog::answer(signal,
                         {{key::Return, purchase == Answer::Yes ? result::Purchased : result::Cancelled},
                          {key::Key, field(key::Key)}});
    }
}
