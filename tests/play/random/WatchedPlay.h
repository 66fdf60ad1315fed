#pragma once

#include "platform/time/Random.h"
#include "play/Play.h"

#include <deque>

namespace tavrenn::test {

/// The whole game, under rules that hold whatever the player does. Nothing is ever negative and
/// every screen can be left. While the client is trusted, the gateway refuses nothing, no error
/// dialog appears, and a reload changes nothing that the player owns.
///
/// It keeps a journal of moves and commands, whose end is printed with a failure.
class WatchedPlay : public Launch {
public:
    explicit WatchedPlay(int seed);
    ~WatchedPlay() override;

protected:
    using Filter = std::function<bool(const DisplayObject&)>;

    void note(const std::string& line);
    /// Adds to the tally of what has happened, in which every command is counted by its name.
    void count(const std::string& event) { ++_tally[event]; }
    const std::map<std::string, int>& tally() const { return _tally; }

    // Chance, apart from the game's own.

    bool chance(double share) { return _random.fraction() < share; }
    int between(int low, int high) { return _random.between(low, high); }
    template <class List>
    auto anyOf(const List& list) {
        return *(std::begin(list) + between(0, static_cast<int>(std::size(list)) - 1));
    }

    // Time.

    /// Runs frame by frame, and then checks the rules.
    void wait(double milliseconds);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit);
    /// Lets time pass in one jump, as for a device that sleeps.
    void sleep(double milliseconds);
    /// Quits wherever the game is, and starts it again later.
    void restart(double millisecondsLater, const std::string& asUser);
    /// The game time so far, in milliseconds: all of it, and what was run frame by frame.
    static double gameTime();
    double steppedTime() const { return gameTime() - _jumpedTime; }

    // Trust.

    bool isTrusted() const { return _isTrusted; }
    /// For a developer key, which may do what no player can.
    void distrust();
    /// From now on that share of the requests or their replies is lost, late or garbled.
    void spoilNetwork(double share);
    /// Mends the network and reloads the home base, after which the client is trusted again.
    void recover();

    // The screen.

    /// Whether a base is shown, and nothing is loading.
    static bool isMapShown();
    /// Taps one of the matching objects, when one comes within reach soon enough.
    bool tapAny(const Filter& matches, double patience = SECOND);
    bool tapNamed(std::string_view name, double patience = SECOND);
    /// Taps whatever leads out until the home base is free to play. Fails when nothing does.
    void findWayHome();

private:
    void checkRules();
    void checkAgainstGateway();
    void onExchange(const TestServer::Exchange& exchange);
    RoutedReply carry(const std::function<RoutedReply()>& passOn);
    void garble(std::string& bytes);
    static void printJournal();

    Random _random;
    std::deque<std::string> _journal;
    std::map<std::string, int> _tally;
    double _jumpedTime = 0;
    double _spoiledShare = 0;
    bool _isTrusted = true;
};

} // namespace tavrenn::test
