#pragma once

#include "platform/text/TextField.h"

namespace tavrenn {

/// A hidden panel of diagnostic text. It keeps the latest few lines.
class InfoPanel : public TextField {
public:
    void appendText(std::string_view more);
    void toggle() { setVisible(!visible()); }
    /// Replaces the text by what is known of the device.
    void showCapabilities();

private:
    void init() override;
};

} // namespace tavrenn
