#pragma once

#include <string>
#include <vector>

/// A scene that hears the results of the shell's services, on the engine's thread. Results are
/// `shell::result` values.
class IPluginReceivable {
public:
    virtual ~IPluginReceivable() = default;

    /// `key` is the placement that the video was asked for with.
    virtual void onAdvertisementWatched(int /*key*/, bool /*watched*/) {}
    // NOLINTBEGIN(performance-unnecessary-value-param): overrides keep the arguments
    virtual void onPurchaseFinished(int /*result*/, std::string /*key*/) {}
    virtual void onRestoreFinished(int /*result*/, std::vector<std::string> /*items*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void onCurrencyExchange(int /*value*/) {}
};
