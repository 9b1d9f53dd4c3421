/*
 * Turns a play into session data: the board's recording of an attempt moves into the session's
 * replay, and makeReplayUpload packs that replay with the result, the user and the payload into
 * one record. The attempts must be pushed before the upload is made, since the death count comes
 * from their number.
 */
#include "scenes/play/PlayRecords.h"

#include "game/board/PlayBoard.h"
#include "records/ReplayPayloadBaseRef.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/PlaySceneConf.h"
#include "services/session/VolatileData.h"

#include <utility>

namespace {

libp::shared_buf terminatedText(const ReplayContext& replay)
{
    libp::shared_buf text;
    replay.serialize(text);
    text.print('\0');
    return text;
}

} // namespace

StatisticsBaseRef<false> userStatistics()
{
    return VolatileData::instance()->localuser().statistics().cast_mutable();
}

void recordWonAttempt(PlayBoard& board)
{
    // The exchange leaves the board an empty recording. A second call for the same attempt would
    // push that empty one and raise the replay's count.
    VolatileData::instance()->replay().push(std::exchange(board.getReplayData(), {}));
}

void recordLostAttempt(PlayBoard& board)
{
    ReplayContext& replay = VolatileData::instance()->replay();
    replay.push(std::exchange(board.getReplayData(), {}));
    // A won attempt adds no position, so the positions match the lost attempts in their order.
    replay.push_dead_pos(board.getPlayer().position);
}

void closeReplayAttempt(PlayBoard& board)
{
    // The end event must go in before recordLostAttempt moves the recording away; afterwards it
    // would land in the emptied one.
    board.getReplayData().events.emplace_back(board.getBoardTime(), ReplayEventType::AttemptEnd);
    recordLostAttempt(board);
}

libp::DynamicMap<std::string> makeReplayUpload(const PlaySceneConf& conf, const InvasionResult& result)
{
    VolatileData* session = VolatileData::instance();
    const auto payload = BaseScene::getNavigatePayload();
    const auto user = session->localuser();
    ReplayContext& replay = session->replay();

    libp::DynamicMap<std::string> record;
    const ReplayPayloadBaseRef<false> upload(record);
    upload.idx_target(payload->idx_user());
    upload.idx_attacker(user.idx_user());
    upload.idx_league(user.idx_league());
    upload.trophy(user.trophy());
    upload.nickname(user.nickname());
    upload.time(session->time_estimated());
    upload.star(result.stars);
    upload.trophy_changed(result.trophies);
    // The clearing attempt is in the replay too but is no death: four attempts give 3 after a
    // clear and 4 after an invasion given up.
    upload.death_count(replay.count() - (result.isCleared() ? 1 : 0));
    upload.gold_lost(result.gold);
    upload.starting_item(conf.startingItem);
    upload.outfit(conf.outfit);
    upload.can_revenge(payload->revenge_mode_safe() ? 0 : 1);
    upload.replay(terminatedText(replay));
    upload.monster_upgrade(replay.monster_upgrade().get_rawdata());
    upload.dead_pos(replay.dead_pos());
    return record;
}
