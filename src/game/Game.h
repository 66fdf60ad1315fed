#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Container.h"

namespace tavrenn {

class AreaLoadingScreen;
class GameIsoStage;
class GameMap;
class GUI;
struct KeyboardEvent;
struct StartupRecord;

/// What the entry object needs of the game.
class IGame {
public:
    virtual ~IGame() = default;

    /// Fills the session, the three stores and the catalogue.
    virtual void configure(const StartupRecord& record) = 0;
    /// Configures, builds the screen and the services, and logs in.
    virtual void initialize(const StartupRecord& record) = 0;
    /// Starts the music and the game loop, and offers an update when the server knows of one.
    virtual void markStartupComplete() = 0;
};

/// The root of the game's display tree, and its start-up sequence. It shows the `GameLayers`, and
/// nothing else may be added to it. The entry and the HUD meet on its `GameInitialLoadEvent`s.
class Game : public Container, public IGame {
public:
    explicit Game(SingleKey) {}
    static Game& instance() { return single<Game>(); }

    /// The shared parts of the screen. The layers, and their size, are in `GameLayers`.
    static GameIsoStage& isoStage();
    static GameMap& map();
    static GUI& UI();
    static AreaLoadingScreen& areaLoadingScreen();

    void configure(const StartupRecord& record) override;
    void initialize(const StartupRecord& record) override;
    void markStartupComplete() override;
    bool isStartupComplete() const { return _isStartupComplete; }
    void onStartupFailure(std::string message);

    /// The label of the channel that payments go through.
    const std::string& paymentChanel() const { return _paymentChanel; }
    /// Whether the pointer is over the HUD.
    bool isOverUI() const { return _isOverUI; }

    /// Whether a version number is newer than the application's.
    static bool checkVersion(std::string_view code);
    /// Opens the update page in the browser.
    static void goUpdate();

    /// For the time that the application spends in the background.
    static void muteMusic();
    static void resumeMusic();

    /// The area loading screen, without a text.
    static void showMask();
    static void hideMask();
    /// Puts the iso stage back on screen and restarts its rendering.
    static void showGameIsoStage();
    static void dispose();

    /// Throws: everything belongs in a layer.
    void addChildAt(const Ref<DisplayObject>& child, int index) override;

private:
    void init() override;
    void createLayers();
    void followStartup();
    void followPayments();
    void onLoginComplete();
    void onMapComplete();
    void reportProgress();
    void onKeyDown(KeyboardEvent& event);

    std::string _paymentChanel;
    /// The device's time when the stores were filled.
    double _configuredAt = 0;
    bool _hasLayers = false;
    bool _isLoggedIn = false;
    bool _isMapReady = false;
    bool _isStartupComplete = false;
    bool _isOverUI = false;
};

} // namespace tavrenn
