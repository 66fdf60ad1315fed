#pragma once

#include "engine/iso/actions/IsoAction.h"

namespace tavrenn {

class MovieClip;

/// Draws a movable with the clip that its `animationSymbolName` names in the loaded libraries,
/// advancing it on every second frame.
class IsoClipAction : public IsoAction {
public:
    using IsoAction::IsoAction;

    /// Where the library of that name is.
    static std::string getAnimationUrl(std::string_view name);

    bool isReady() const override { return _clip != nullptr && !isLoading(); }
    /// A symbol that no library has shows nothing.
    void update() override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return _isPlaying; }

    double width() const override;
    double height() const override;

protected:
    void onListenerAdded(EventName type) override;

private:
    void advance();

    Ref<MovieClip> _clip;
    int _frameCounter = 0;
    bool _isPlaying = false;
};

} // namespace tavrenn
