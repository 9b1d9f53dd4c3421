/*
 * Decides what becomes of a server call's reply: the caller's handler, an alert, a log line or the
 * error cover that ends the game. The request methods queue their call through invokeRemoteBind
 * with a single handler that sorts okay from refused. They differ in how loudly a refusal is told
 * and in whether the call is modal. An unreachable network does not come through here: such a call
 * is sent again or dropped without its handler.
 */
#include "foundation/log.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"

#include <algorithm>

namespace {

// Gives the first entry with the result's code, or null if the caller has no text for it.
const char* keyFor(ServerResult result, const RefusalTexts& texts)
{
    const auto found = std::ranges::find(texts, result.code(), &RefusalText::code);
    return found == texts.end() ? nullptr : found->key;
}

/// A reply that did not fit is never the server's word, and a counter that is refused even as the server
/// named it is no everyday refusal: no caller's own texts cover them, and they are always shown.
bool mustBeShown(ServerResult result)
{
    return result.code() == RemoteBindResultCode::MalformedReply ||
           result.code() == RemoteBindResultCode::TransactionCounterError;
}

// Either handler may be empty, and its kind of result is then ignored, as with okay replies in
// requestInBackground. Both are copied, since the reply comes long after the caller has returned.
ResultHandler either(const ResultHandler& onOkay, const ResultHandler& onRefused)
{
    return [onOkay, onRefused](ServerResult result) {
        if (const ResultHandler& handler = isOkay(result) ? onOkay : onRefused)
            handler(result);
    };
}

} // namespace

void BaseSceneEx::request(libp::AsyncTaskBuilder builder, const ResultHandler& onOkay,
                          const RefusalTexts& texts)
{
    const auto refused = [this, texts](ServerResult result) { showRefusal(result, texts); };
    // A modal call holds the input from being queued until it ends, and shows a wait popup during
    // each send.
    invokeRemoteBind(std::move(builder), either(onOkay, refused), /*modal=*/true);
}

void BaseSceneEx::requestQuietly(libp::AsyncTaskBuilder builder, const ResultHandler& onOkay,
                                 const RefusalTexts& texts)
{
    const auto refused = [this, texts](ServerResult result) { showOrLogRefusal(result, texts); };
    invokeRemoteBind(std::move(builder), either(onOkay, refused), /*modal=*/true);
}

void BaseSceneEx::requestInBackground(libp::AsyncTaskBuilder builder)
{
    // With no texts given, only the results that mustBeShown names raise an alert; the others are
    // just logged.
    const auto refused = [this](ServerResult result) { showOrLogRefusal(result, {}); };
    invokeRemoteBind(std::move(builder), either({}, refused), /*modal=*/false);
}

void BaseSceneEx::requestOrFail(const std::string& place, libp::AsyncTaskBuilder builder,
                                const ResultHandler& onOkay)
{
    const auto refused = [this, place](ServerResult result) { showFatalRefusal(place, result); };
    invokeRemoteBind(std::move(builder), either(onOkay, refused), /*modal=*/false);
}

std::string BaseSceneEx::refusalText(ServerResult result, const RefusalTexts& texts)
{
    const char* key = keyFor(result, texts);
    // A code without a text of the caller's is shown by its name under a general heading.
    return key ? localized(key) : libp::make_str("An error occured:\n  %0", nameOf(result.code()));
}

void BaseSceneEx::showRefusal(ServerResult result, const RefusalTexts& texts)
{
    pushAlertDialog(refusalText(result, texts));
    libp::log(result.errorinfo());
}

void BaseSceneEx::showOrLogRefusal(ServerResult result, const RefusalTexts& texts)
{
    // If texts lists one code, that code is shown in its own words, a malformed reply in the
    // general ones, and other refusals go to the log.
    if (keyFor(result, texts) || mustBeShown(result))
        showRefusal(result, texts);
    else
        logRefusal(result);
}

void BaseSceneEx::logRefusal(ServerResult result)
{
    libp::log(refusalText(result));
    libp::log(result.errorinfo());
}

void BaseSceneEx::showFatalRefusal(const std::string& place, ServerResult result)
{
    // If an error is already on show this message is dropped, but the place and the error info are
    // still logged below.
    showErrorMessage(libp::make_str("An error occured:\n  %0\n  %1", place, nameOf(result.code())));
    libp::log(place);
    libp::log(result.errorinfo());
}
