#pragma once

#include "scenes/play/PlayScene.h"
#include "support/GameDriver.h"
#include "support/SolutionPlayer.h"

/// Plays the play scene of a running game by taps alone. The `open` functions write the payload as the other
/// scenes do and wait for the first screen.
class PlayDriver {
public:
    explicit PlayDriver(GameDriver& driver) : game(driver) {}

    void openLevel(int planet, int level);
    /// Of whomever the server offers.
    void openInvasion();
    void openTutorialInvasion();
    void openTutorial(int map);
    void openTest(const std::string& mapText);
    void openReplay(const std::string& replayText, int speed);

    /// A player who owns the shipped map of that name, with the monsters that stand in it.
    TestPlayer& addOpponent(const std::string& name, const std::string& mapName);

    PlayScene& scene() const { return game.scene<PlayScene>(); }
    const PlayBoard& board() const { return scene().getBoard(); }

    /// From the entry screen to the ready screen.
    void payFuel();
    /// From the ready screen until the board runs.
    void start();
    void steer(Steering steering);

    /// Follows the stored solution of that map from the start of the board to its clear. `eachFrame` may look
    /// on.
    void win(const std::string& mapName, const std::function<void()>& eachFrame = {});
    /// Runs about carelessly until a monster strikes.
    void die();
    /// Dies until the fail dialog is open. Begins on the ready screen.
    void runOutOfLife();

    /// Pauses a running board and confirms leaving it.
    void quit();

    /// Where the needle of the ruby wheel points, which is what the wheel shows.
    int rubiesOnWheel() const;
    /// Waits for the wheel of a perfect invasion to stop, and spins it again for a video if it may.
    /// Returns the rubies it shows at last.
    int spinWheel();

    /// Turns the pages of the tutorial's dialog until it has closed.
    void readPages();
    /// Presses what each hint asks for until the map is cleared, in frames of that length.
    void followHints(long long frameMs, const std::function<void()>& onHint = {});

private:
    void open(PlayMode mode);

    GameDriver& game;
};
