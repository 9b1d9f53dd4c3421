#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

// A gift's `kind` is a `GiftKind`, and its size depends on the league; both throw when out of range. While it
// is `offered` for a video, the cross `DialogId::No` turns it down; once it is received, the cross is hidden.
namespace NodeBuilder {

/// `DialogId::Yes` starts the video, or closes the notice.
Panel* createFloatingGiftDialog(int league, int kind, bool offered);
/// Has a choice of videos: `DialogId::Yes` and `DialogId::SecondVideo`.
Panel* createFloatingGiftDialog2(int league, int kind, bool offered);

/// Closes with `DialogId::Close`.
Panel* createCurrencyExchangeResult(int rubies);

} // namespace NodeBuilder
