#pragma once

class Panel;

// Notices whose one button, `DialogId::Close`, is left to the caller. A `level` is the one just reached.
namespace lobby {

Panel* createMineNotice(int kind, int level);
Panel* createMonsterNotice(int kind, int level);
Panel* createQuestNotice(int quest);

} // namespace lobby
