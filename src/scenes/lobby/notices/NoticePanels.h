#pragma once

class Panel;

// Notices whose one button, `DialogId::Close`, is left to the caller. A `level` is the one just reached.
namespace lobby {

Panel* createMineNotice(int kind, int level);
Panel* createMonsterNotice(int kind, int level);
/// The same, with the monster pictured at another level.
Panel* createMonsterNotice(int kind, int level, int pictureLevel);
Panel* createQuestNotice(int quest);

} // namespace lobby
