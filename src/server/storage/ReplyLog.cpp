/*
 * Stores replies under player, message key and signal, so that a repeated request can be answered
 * from the table, and trims the player's older rows after each insert.
 */
#include "server/storage/ReplyLog.h"

#include "server/storage/Database.h"
#include "server/storage/RecordText.h"

namespace server {

std::optional<Record> ReplyLog::find(UserId user, RemoteBindPayloadBaseRef<true> request) const
{
    Query row =
        database.query("SELECT reply FROM replies WHERE account = ? AND message_key = ? AND signal = ?", user,
                       request.msgkey(), static_cast<int>(request.signal()));
    if (!row.next())
        return std::nullopt;
    return recordFromText(row.value<std::string>());
}

void ReplyLog::remember(UserId user, RemoteBindPayloadBaseRef<true> request, const Record& reply)
{
    // Replacing a row deletes it and inserts it anew, so a reply remembered again counts as the
    // player's newest. If Kept were 3, a player with rows 7, 9, 12 and 15 would lose row 7.
    database.run("REPLACE INTO replies VALUES (?, ?, ?, ?)", user, request.msgkey(),
                 static_cast<int>(request.signal()), toText(reply));
    // The row ids grow with each insert, so the oldest of the player's go.
    database.run("DELETE FROM replies WHERE account = ? AND rowid NOT IN "
                 "(SELECT rowid FROM replies WHERE account = ? ORDER BY rowid DESC LIMIT ?)",
                 user, user, Kept);
}

} // namespace server
