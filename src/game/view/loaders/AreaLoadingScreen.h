#pragma once

#include "platform/display/Sprite.h"

namespace tavrenn {

class BasicLabel;

/// Dims the whole stage, and takes its input, while something loads. `visible()` is its state.
class AreaLoadingScreen : public Sprite {
public:
    /// While it is up, only changes the message.
    void show(std::string_view text = {});
    void hide() { setVisible(false); }
    const std::string& text() const;

protected:
    void init() override;

private:
    void layOut();

    Ref<BasicLabel> _loadingField;
    Ref<Sprite> _cover;
};

} // namespace tavrenn
