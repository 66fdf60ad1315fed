#pragma once

#include "platform/core/Scope.h"
#include "services/events/EventManager.h"
#include "services/utils/IDisposable.h"

#include <deque>
#include <string>

namespace tavrenn {

class NorvLoadItem;
struct NorvLoadEvent;

/// Downloads files before they are needed: its queue a few at a time and behind every other
/// download, and sounds and effect libraries on request. A failure counts as done.
class PreloadController : public EventManager, public IDisposable {
public:
    static constexpr char LIBRARY_TYPE[] = "clips";

    struct File {
        std::string url;
        /// `LIBRARY_TYPE` for an animation library; anything else is a picture.
        std::string type;
    };

    explicit PreloadController(SingleKey) {}
    static PreloadController& instance() { return single<PreloadController>(); }

    /// The queue is worked off on the game loop's ticks between these two.
    void start();
    void stop();

    /// The URL's extension, if it has one, replaces the type.
    void addFile(File file);
    const std::vector<File>& loadingQunue() const { return _loadingQunue; }

    void preLoadImageLibrary(std::string url, std::string_view type = LIBRARY_TYPE);

    /// Makes the named sounds playable as effects. Requests run one after another.
    void preLoadSoundData(std::vector<std::string> names, Callback callback = {});
    /// Requests run side by side, and each calls the latest callback when it ends.
    void preLoadEffectData(const std::vector<std::string>& names, Callback callback = {});

    void dispose() override { removeAllListeners(); }

private:
    struct SoundBatch {
        std::vector<std::string> names;
        Callback callback;
    };

    void onTick();
    void onFileEnded(const NorvLoadEvent& event);
    void startSoundBatch();
    void onSoundBatchEnded();
    void onEffectBatchEnded();
    void loadBatch(std::vector<Ref<NorvLoadItem>> items, void (PreloadController::*onEnded)());

    std::vector<File> _loadingQunue;
    int _filesInFlight = 0;
    std::deque<SoundBatch> _pendingSounds;
    bool _isLoadingSounds = false;
    Callback _soundCallback;
    Callback _effectCallback;
};

} // namespace tavrenn
