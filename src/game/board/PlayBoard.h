#pragma once

#include "foundation/event.h"
#include "game/board/BoardClock.h"
#include "game/board/BridgeObject.h"
#include "game/board/CharacterObject.h"
#include "game/board/ItemObject.h"
#include "game/board/MissileObject.h"
#include "game/board/MovementInfo.h"
#include "game/board/PathGraph.h"
#include "game/replay/ReplayEventList.h"
#include "game/rules/OutfitData.h"
#include "game/tiles/BoardTiles.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The simulation of one maze. It draws nothing and leaves nothing to chance: a play follows from the map,
/// the frame times and the player's two inputs, and is told through the events, which fire inside `update`.
///
/// A board is a value. A copy shares the layout, takes the handlers along and plays on by itself; boards that
/// `useFrameClock` can each run on a thread of their own.
///
/// Positions are in cells with y up, board time in milliseconds, and frame times in seconds.
class PlayBoard {
public:
    using Point = libp::Point<float>;

    /// The roster index that no character has.
    static constexpr int SkipNobody = -2;

    /// What `pathSearch` answers in place of a distance.
    static constexpr int NotFound = -1;

    /// What `calcRotationBy` answers.
    static constexpr int Clockwise = 0;
    static constexpr int CounterClockwise = 1;

    /// The phases of `on_triggered`.
    static constexpr int ActionBegins = 0;
    static constexpr int ActionCompletes = 1;

    /// The lurker's trigger value when it is in full view.
    static constexpr int LurkerVisible = 500;

    libp::event<CharacterObject&> on_dead; ///< With the killer.
    libp::event<> on_finished;             ///< The last gem was taken.
    libp::event<> on_refocus;              ///< The player has reversed.
    libp::event<Point> on_gem_taken;
    libp::event<ItemObject&> on_item_taken;
    libp::event<ItemObject&> on_item_expired;
    libp::event<CharacterObject&, TriggerInfo&, int> on_triggered;
    libp::event<CharacterObject&> on_direction_changed; ///< Also on entering a piece that leads straight on.
    libp::event<int> on_bridge_rotated;                 ///< That bridge has begun to turn.
    libp::event<int> on_focus_changed;                  ///< That bridge has finished turning.
    libp::event<CharacterObject&, BridgeObject*> on_bridge_entered;
    libp::event<CharacterObject&, BridgeObject*> on_bridge_left;
    libp::event<CharacterObject&, BuffType, bool> on_buff_attached; ///< True if it was already on.
    libp::event<CharacterObject&, BuffType> on_buff_expired;
    libp::event<CharacterObject&, MissileObject&> on_missile_created;
    libp::event<CharacterObject&, MissileObject&> on_missile_removed;
    libp::event<OutfitData&> on_outfit; ///< The board itself never fires this one.
    libp::event<std::vector<PathSpriteInfo>&> on_route_changed;
    libp::event<> on_replay_next; ///< A replayed attempt is over, and neither a death nor a clear ended it.

    // Building: PlayBoardBuild.cpp

    /// Call once. Throws `libp::error` for a map that cannot be played; the board is then of no use.
    void init(const MapData* data);
    /// Enabled and on the frame clock, as a search or a test wants it. Throws as `init` does.
    static PlayBoard fromMapText(const std::string& mapText);
    void init_spritepts_indent();
    Point toBoardPoint(libp::Point<int> cell, bool horizontal) const;
    void addCharacter(libp::Point<int> cell, const CharacterInfo& info);
    void addItem(libp::Point<int> cell, const ItemInfo& info, bool horizontal);
    void addItem(Point position, const ItemInfo& info);

    // The frame step: PlayBoard.cpp

    /// The monster with the roster index `skipIndex` sits the play out.
    void update(float dt, int skipIndex = SkipNobody);

    /// Board time stands still while the board is disabled.
    void setEnabled(bool on);

    /// Makes board time the sum of the frame times, whatever the time really is. Call before enabling.
    void useFrameClock() { clock.followFrames(); }

    /// A search that copies boards has no use for their ever longer recordings.
    void stopRecording() { recording = false; }

    /// These two take effect in the next step.
    void setOutfit(int number) { outfit = number; }
    void setInitBuff(BuffType type) { initBuff = type; }

    /// Asks for the player to turn round at the end of the next step.
    void reversePlayer();

    long long getBoardTime() const;
    bool isEnabled() const { return enabled; }
    bool isDead() const { return dead; }
    bool isFinished() const { return finished; }

    // What is on the board. A bad index or id throws `std::out_of_range`.

    int getPlayerIdx() const { return playerIndex; }
    CharacterObject& getPlayer() { return characters.at(playerIndex); }
    const CharacterObject& getPlayer() const { return characters.at(playerIndex); }
    CharacterObject& getCharacter(int index) { return characters.at(index); }
    std::vector<CharacterObject>& getCharacters() { return characters; }
    const std::vector<CharacterObject>& getCharacters() const { return characters; }
    BridgeObject* getBridge(int index) { return &bridges.at(index); }
    const std::vector<BridgeObject>& getBridges() const { return bridges; }
    std::vector<ItemObject>& getItems() { return items; }
    const std::vector<ItemObject>& getItems() const { return items; }
    const std::vector<Point>& getGems() const { return gems; }
    std::map<int, MissileObject> getMissiles() const { return missiles; }
    MissileObject& getMissile(int id) { return missiles.at(id); }
    const PathGraph& getGraph() const { return *graph; }
    const std::vector<PathSpriteInfo>& getPathPoints() const { return tiles->path; }
    const std::vector<BrelSpriteInfo>& getBrelPoints() const { return tiles->brel; }

    /// The bridge of which the segment is an arm, or `NoBridge`.
    int getBridgeKey(SegmentId segment) const;

    /// The bridge that the player is on or comes to next; `NoBridge` if the way ahead leads to none.
    int getFocusedBridge() const { return focusedBridge; }

    /// The pieces from the player's own up to the focused bridge.
    const std::vector<SegmentId>& getRoute() const { return route; }

    // Turning bridges: PlayBoardTurning.cpp

    /// Asks for the focused bridge to turn at the end of the next step. Returns it, or `NoBridge` if refused.
    int rotateBridge();

    /// Paths and riders take their new places at once; only the drawing follows `getRotationAngle`.
    /// Does nothing, and says so, when there is no bridge to turn. Throws `std::out_of_range` for a bridge
    /// that the board lacks.
    bool rotateBridge(long long now, int bridge);

    /// The sense that sweeps the player's arm along the way the player is going. Throws `std::out_of_range`
    /// when that way ends at a loose end that warps nowhere.
    int calcRotationBy(int bridge) const;

    /// Where to draw a rider of the turning bridge; (-1, -1) for a character on no bridge.
    Point makeRotatingCharacterPos(int character) const;
    bool isCharacterRotating(int character) const;
    int getRotatingBridge() const { return rotatingBridge; }
    float getRotationAngle() const { return rotationAngle; }

    // Walking the paths: PlayBoardPaths.cpp

    Point findForwardPoint(const MovementInfo& movement) const;
    Point findBackwardPoint(const MovementInfo& movement) const;
    Point findAnotherPoint(SegmentId segment, Point point) const;

    /// The segment that a mover leaving `segment` takes at that vertex, or `NoSegment`. Nobody steers.
    SegmentId findAnotherSegment(SegmentId segment, Point point) const;

    /// The next segment with its near end and its direction, through a warp if need be. These three throw
    /// `std::out_of_range` when the walk runs off a loose end that warps nowhere.
    MovementInfo findForwardSegment(const MovementInfo& movement) const;
    MovementInfo findBackwardSegment(const MovementInfo& movement) const;

    /// Where the step ends. On another segment, the result's step is the direction of travel there.
    MovementInfo makeTargetState(const MovementInfo& movement) const;

    /// How many pieces ahead of (or behind) `from` the other stands; 0 on the same piece.
    int pathSearch(const CharacterObject& from, const CharacterObject& to, int maxSteps, bool forward) const;

    /// Also refills the route.
    int findFocusedBridge();

    // Movement: PlayBoardMovement.cpp

    void updatePosition(CharacterObject& character, long long time, float dt);
    void handleBridgeRoute(bool afterReverse);

    /// `life` is in seconds. Returns the id; the caller fires `on_missile_created`.
    int addMissile(const CharacterObject& shooter, MissileType type, float life);
    void updateMissiles(float dt);

    // Behaviours: PlayBoardTriggers.cpp

    void trigger(long long now, CharacterObject& character, TriggerInfo& info);

    /// Starts the cycle of a beamer, turner or charger. A replay takes these starts from the record.
    static bool trigger_keyevent(long long now, const CharacterObject& character, TriggerInfo& info);
    void trigger_update(long long now, CharacterObject& character, TriggerInfo& info);

    // Hits: PlayBoardCollisions.cpp

    void addBuff(CharacterObject& character, BuffType type, int ms);
    void banishEnemy(CharacterObject& monster);
    ReplayEventFlag handlePlayerCollided(CharacterObject& monster);
    ReplayEventFlag handlePlayerAttacked(CharacterObject& attacker);
    /// `dt` is that of the step; nothing that touches depends on it.
    void updateCollision(long long time, float dt, int skipIndex);

    /// No item does anything to the play.
    static void handleItemEffect(ItemType) {}

    // Replays: PlayBoardReplay.cpp

    /// From now on the board plays these events in place of input and collisions, and records nothing.
    void setReplayData(const ReplayEventList& list);

    /// The recording so far or, in a replay, the events still to come.
    ReplayEventList& getReplayData() { return replayEvents; }

    /// Board time goes on from where it is, at the new speed. Sets the clock running even on a disabled
    /// board.
    void setReplayFactor(int factor);
    float getReplayFactor() const { return static_cast<float>(replayFactor); }

    /// Applies the events that are due, and skips those that name something this board lacks.
    void handleReplay(long long now);
    void trigger_replay(const ReplayEvent& event);
    void apply_snapshot(int index, Point position, Point heading, Point origin);

private:
    /// A segment, and the end (0 or 1) at which a walk leaves it.
    struct Passage {
        SegmentId segment;
        int exit;
    };

    /// The first arm on the player's way and the pieces before it; neither at a dead end or on a loop.
    struct WayAhead {
        std::vector<SegmentId> pieces;
        std::optional<Passage> arm;
        bool deadEnd = false;
    };

    static constexpr int Forever = std::numeric_limits<int>::max();
    static constexpr int ShieldBreakMs = 1500;

    /// The pieces, bridges and warps of the maze, which every copy of the board shares.
    void init_paths(const MapData* data);
    /// The path and halo tiles of the maze, once per board.
    void init_spritepts();
    void init_corners();
    void init_gems();
    SegmentId findActiveSegment(Point midpoint, libp::QuadDirection along) const;

    void applyOutfit(CharacterObject& player);
    void applyInitBuff(CharacterObject& player);
    void updateFreezes(float dt);
    void updateItems(float dt);
    void recordSnapshots();
    void handleInput(long long time);
    void turnPlayerRound();
    int scaled(int ms) const { return ms / replayFactor; }

    void updateRotation();
    void finishRotation();
    void carryRider(CharacterObject& rider, const BridgeObject& bridge, bool counterClockwise);
    void moveBridgePath(BridgeObject& bridge);

    bool carriesPath(SegmentId segment) const;
    const std::vector<SegmentId>& waysAt(const PathGraph::Vertex& vertex) const;
    SegmentId chooseSegment(const PathGraph::Vertex& vertex, SegmentId from) const;
    Passage passageAhead(const MovementInfo& movement) const;
    Passage passageBehind(const MovementInfo& movement) const;
    Point exitPoint(Passage passage) const;
    std::optional<Passage> nextPassage(Passage passage) const;
    /// As `nextPassage`, but a loose end that warps nowhere fails the walk named.
    Passage followPassage(Passage passage, const char* walk) const;
    MovementInfo entryOf(Passage passage) const;
    WayAhead walkToBridge() const;

    bool waitsForTurningBridge(const CharacterObject& character) const;
    void enterSegment(CharacterObject& character, const MovementInfo& target);
    void moveMissile(MissileObject& missile, float dt) const;
    void removeMissile(int id);

    void runWeapons(long long now, TriggerInfo& info);
    void runLurker(long long now, const CharacterObject& monster, TriggerInfo& info);
    void runBeamer(long long now, CharacterObject& monster, TriggerInfo& info);
    void runTurner(long long now, CharacterObject& monster, TriggerInfo& info);
    void runFreezer(CharacterObject& monster);
    void runCharger(long long now, CharacterObject& monster, TriggerInfo& info);
    void runLauncher(long long now, CharacterObject& monster, TriggerInfo& info);
    void runHopper(long long now, CharacterObject& monster, TriggerInfo& info);
    void haltForAttack(long long now, CharacterObject& monster, TriggerInfo& info);
    void hop(long long now, CharacterObject& monster);

    bool isInPlay(const CharacterObject& monster, int skipIndex) const;
    bool isBeforeBlade(const CharacterObject& monster) const;
    /// How long the buffs that a hit leaves on the player last.
    struct Aftermath {
        int shieldBreakMs;
        int deadHaltMs;
    };

    ReplayEventFlag hurtPlayer(CharacterObject& enemy, Aftermath aftermath);
    void spendShield(int shieldBreakMs);
    void spendRevival();
    void killPlayer(CharacterObject& killer, int haltMs);
    void collideMissiles(long long time, Point player, int skipIndex);
    void collideCannonShot(long long time, Point position, int skipIndex);
    void collideMonsters(long long time, Point player, int skipIndex);
    void collectPickups(long long time, Point player);
    void takeGem(Point gem);
    void takeItem(ItemObject& item);

    void record(const ReplayEvent& event);
    void recordSnapshot(long long time, const CharacterObject& character);
    void recordHit(long long time, const CharacterObject& monster, ReplayEventFlag outcome);
    void replayEvent(long long now, const ReplayEvent& event);
    void replaySnapshot(const ReplayEvent& event);
    void replayOutfit(ReplayEventFlag flag);
    void replayGem(Point point);
    void replayItem(int index);
    void replayCollision(const ReplayEvent& event);
    void endReplayedAttempt();

    std::shared_ptr<const PathGraph> graph = std::make_shared<PathGraph>();
    std::shared_ptr<const BoardTiles> tiles = std::make_shared<BoardTiles>();

    std::vector<CharacterObject> characters;
    std::vector<BridgeObject> bridges;
    /// What a walker may take at each corner of a bridge (`PathGraph::Vertex::corner`), in the order in which
    /// it tries them. From the map: the arms that carry the path, bridge by bridge, then the plain pieces. A
    /// turn takes out the first way along each side that the bridge leaves and adds its new arms at the end.
    std::vector<std::vector<SegmentId>> cornerWays;
    std::vector<ItemObject> items;
    std::vector<Point> gems;
    std::map<int, MissileObject> missiles;
    std::vector<SegmentId> route;
    int playerIndex = -1;
    int focusedBridge = NoBridge;

    bool enabled = false;
    bool dead = false;
    bool finished = false;
    int outfit = 0;
    BuffType initBuff = BuffType::None;
    BoardClock clock;
    long long boardTime = 0; ///< Of the running step.

    bool reverseRequested = false;
    bool rotateRequested = false;
    bool rotatePending = false; ///< The snapshot just after a turn's start is still owed.
    bool snapshotRequested = false;

    int rotatingBridge = NoBridge;
    float rotationTarget = 0; ///< Radians, counter-clockwise.
    float rotationAngle = 0;
    long long rotationStart = -1000; ///< Long enough ago not to hold up the first turn.
    std::vector<int> rotatingCharacters;

    ReplayEventList replayEvents;
    bool recording = true;
    bool replayMode = false;
    bool replayEnded = false;
    int replayFactor = 1;
    long long timeOffset = 0; ///< Board time at the last change of the factor.
};
