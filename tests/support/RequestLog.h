/*
 * Collects the raw record of each request handed to add, and lets a test ask what was sent.
 * Entries stay in the order of the calls until clear. The questions by kind all end in extras,
 * which filters by signal and, where given, by category.
 */
#pragma once

#include "foundation/values/Dynamic.h"
#include "records/remote/RemoteBindCategory.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"

#include <optional>
#include <vector>

/// The requests that the game has sent, in order, repeats included.
class RequestLog {
public:
    using Extras = std::vector<libp::Dynamic>;

    void add(RemoteBindPayloadBaseRef<true> request) { entries.push_back(request.get_rawdata()); }
    void clear() { entries.clear(); }
    std::vector<RemoteBindSignal> signals() const;

    // The "extra" of each request of one kind, as in `requests.of(RemoteBindBuyCategory::FuelPack).size()`.
    Extras of(RemoteBindSignal signal) const { return extras(signal, std::nullopt); }
    // The type of the category decides the signal, so a test can't pair a category with the wrong
    // one. A new category type needs its own overload here.
    Extras of(RemoteBindUploadCategory kind) const
    {
        return extras(RemoteBindSignal::Upload, static_cast<int>(kind));
    }
    Extras of(RemoteBindDownloadCategory kind) const
    {
        return extras(RemoteBindSignal::Download, static_cast<int>(kind));
    }
    Extras of(RemoteBindBuyCategory kind) const
    {
        return extras(RemoteBindSignal::Buy, static_cast<int>(kind));
    }
    Extras of(RemoteBindSellCategory kind) const
    {
        return extras(RemoteBindSignal::Sell, static_cast<int>(kind));
    }
    Extras of(RemoteBindTakeCategory kind) const
    {
        return extras(RemoteBindSignal::Take, static_cast<int>(kind));
    }

private:
    // Categories arrive as plain numbers, which may coincide between signals, so the signal is
    // compared as well.
    Extras extras(RemoteBindSignal signal, std::optional<int> category) const;

    std::vector<libp::DynamicMap<std::string>> entries;
};
