#pragma once

#include "game/StartupRecord.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace tavrenn {

class InfoPanel;
class StartCover;
class Transfer;
struct GameInitialLoadEvent;

/// The entry object, and the root of all that is shown. Once on the stage it shows the cover,
/// loads the four start-up files, creates `Game` and starts it with them. The entry of a build
/// derives from it and overrides the steps that differ.
class GameShell : public Sprite {
public:
    GameShell();
    /// The entry object on the stage; null when a part of the game runs without one.
    static GameShell* instance();

    /// Shows the cover. After start-up it leaves again by itself in four seconds.
    void showLoadingScreen();
    /// Takes the cover away at once.
    void hideLoadingScreen();
    bool isLoadingScreenShown() const;
    /// The device's time at the last showing.
    double lastShowLoadingT() const { return _lastShowLoadingT; }

    /// How far start-up has come, from 0 to 100.
    int percentLoaded() const;
    const std::string& uid() const { return _record.launchVars.uid; }
    const std::string& language() const { return _language; }
    InfoPanel& infoPanel() const { return *_infoPanel; }

protected:
    void init() override;

    /// The steps of start-up, in the order in which they run.
    virtual void onAddToStage();
    virtual void initPlatform();
    virtual void starLoading();
    virtual LaunchVars initConfig();
    virtual std::string getUserId() { return "testh_002"; }
    virtual void loadMainGame();
    virtual void onMainGameComplete();
    /// After each file. Once none is loading, it starts the game or says which have failed.
    virtual void updateNumFilesDoneLoading();
    virtual void initGame();
    virtual void updateLoaderProgress();
    virtual void hideLoaderAndShowApp();

    /// Chooses the language by the device's code for it.
    void setDeviceLanguage(std::string_view code);
    /// Overrides each setting that the element has a child for.
    static void xmlToLaunchVars(const Xml& settings, LaunchVars& vars);
    /// Milliseconds since this object was made.
    double loadingTime() const;

private:
    struct StartupFile {
        std::string url;
        /// Its share of the progress.
        double weight;
        /// Puts the content into the record; false when it is not what it should be.
        bool (*store)(StartupRecord& record, std::string content);
        enum { Loading, Loaded, Failed } state = Loading;
    };

    void loadFiles();
    void load(std::size_t index);
    void onFileEnded(std::size_t index, bool isLoaded);
    void reportFailedFiles();
    void retryFailedFiles();
    void onFirstAreaProgress(GameInitialLoadEvent& event);

    double _createdAt;
    double _loadsStartedAt = 0;
    double _lastShowLoadingT = 0;
    std::string _language = "zh_CN";
    Rect _area;
    StartupRecord _record;
    std::vector<StartupFile> _files;
    /// The share of the login and the first map that is done.
    double _firstAreaLoadPct = 0;
    bool _hasGame = false;
    bool _isOver = false;
    Ref<StartCover> _cover;
    Ref<InfoPanel> _infoPanel;
    Ref<DisplayObject> _failureNotice;
};

} // namespace tavrenn
