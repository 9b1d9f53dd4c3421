/*
 * Keeps a bounded log of attacks for each defender: `add` inserts one and trims the rest, and the
 * reads filter by defender, so an id alone does not open another player's row. `markAvenged` does
 * go by id alone, so `canAvenge` has to be asked first.
 */
#include "server/storage/AttackStore.h"

#include "server/storage/Database.h"
#include "server/storage/RecordText.h"

namespace server {

// The NULL lets SQLite choose the id; `attack.id` is not used.
void AttackStore::add(UserId defender, const Attack& attack, std::string_view replay)
{
    database.run("INSERT INTO attacks VALUES (NULL, ?, ?, ?, ?, ?, ?)", defender, attack.attacker,
                 attack.time, attack.canRevenge, toText(attack.figures), replay);
    // Skips the newest 30 by id and deletes the rest: with 31 rows, the oldest goes. LIMIT -1
    // means no limit, and is there because SQLite takes OFFSET only after a LIMIT.
    database.run("DELETE FROM attacks WHERE id IN "
                 "(SELECT id FROM attacks WHERE defender = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 defender, KeptPerDefender);
}

// The bound is inclusive, so an attack at exactly `time` is returned.
std::vector<Attack> AttackStore::since(UserId defender, long long time) const
{
    Query rows = database.query("SELECT id, attacker, time, can_revenge, figures FROM attacks "
                                "WHERE defender = ? AND time >= ? ORDER BY id",
                                defender, time);
    std::vector<Attack> attacks;
    while (rows.next()) {
        Attack& attack = attacks.emplace_back();
        std::string figures;
        rows.read(attack.id, attack.attacker, attack.time, attack.canRevenge, figures);
        attack.figures = recordFromText(figures);
    }
    return attacks;
}

// An id that was trimmed and one that belongs to another defender both give nullopt.
std::optional<std::string> AttackStore::replay(UserId defender, AttackId id) const
{
    Query row = database.query("SELECT replay FROM attacks WHERE id = ? AND defender = ?", id, defender);
    if (!row.next())
        return std::nullopt;
    return row.value<std::string>();
}

bool AttackStore::canAvenge(UserId defender, AttackId id, UserId attacker) const
{
    return database
        .query("SELECT 1 FROM attacks WHERE id = ? AND defender = ? AND attacker = ? AND can_revenge", id,
               defender, attacker)
        .next();
}

void AttackStore::markAvenged(AttackId id)
{
    // Only the flag falls; the row and its replay stay until they are trimmed.
    database.run("UPDATE attacks SET can_revenge = 0 WHERE id = ?", id);
}

} // namespace server
