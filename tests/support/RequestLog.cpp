/*
 * Reads the logged requests back through a typed view of each raw record, to list their signals or
 * gather the "extra" of those that match.
 */
#include "support/RequestLog.h"

using Request = RemoteBindPayloadBaseRef<true>;

std::vector<RemoteBindSignal> RequestLog::signals() const
{
    std::vector<RemoteBindSignal> all;
    all.reserve(entries.size());
    for (const auto& entry : entries)
        all.push_back(Request(entry).signal());
    return all;
}

RequestLog::Extras RequestLog::extras(RemoteBindSignal signal, std::optional<int> category) const
{
    Extras found;
    for (const auto& entry : entries) {
        const Request request(entry);
        // Without a category, every request of the signal matches.
        if (request.signal() == signal && (!category || request.category() == category))
            found.push_back(entry.contains("extra") ? request.extra() : libp::Dynamic());
    }
    return found;
}
