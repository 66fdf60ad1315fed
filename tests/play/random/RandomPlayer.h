#pragma once

#include "play/random/WatchedPlay.h"

namespace tavrenn::test {

/// Somebody who plays without a plan, through real input only. Most moves are errands, such as
/// buying a building, which are dropped when a button is missing and interrupted at a whim; the
/// rest is noise. The seed decides all of it, and the accounts, language and latency too.
class RandomPlayer : public WatchedPlay {
public:
    explicit RandomPlayer(int seed);

    /// Launches the game, and plays until that much time has been run frame by frame.
    void play(double milliseconds);

private:
    struct Move;
    using Choice = std::function<bool(const PlayerBuilding&)>;

    void openAccount(const std::string& uid);
    const Move& drawMove();
    /// A step of an errand, before which the player may do something else. False ends the errand.
    bool choose(std::string_view button);
    bool select(const Choice& suits);
    bool awaitBattlefield();
    Point anyPoint();

    // Errands, which begin at the home base.

    void buy();
    void upgrade();
    void endJob();
    void useBuilding();
    void moveBuilding();
    void train();
    void raidIsland();
    void raidPlayer();
    void takeRevenge();
    void watchReplay();
    void browse();

    void fight();
    void landTroops();
    void dragSelection();
    /// Accepts the questions that an errand raises, as a rule.
    void answerDialogs();

    // Noise, which may come on any screen.

    void fidget();
    void tapControl();
    void linger();
    void doze();
    void quit();
    void pressDeveloperKey();
    void changeNetwork();

    int _seed;
};

} // namespace tavrenn::test
