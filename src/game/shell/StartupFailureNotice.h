#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

#include <string>

namespace tavrenn {

/// Names the start-up files that could not be loaded, and offers "retry" and "quit". It needs no
/// text file and no art, since those may be what is missing.
class StartupFailureNotice : public Sprite {
public:
    StartupFailureNotice(Rect area, std::string language, std::string files, Callback retry);

private:
    void init() override;
    void addButton(std::string name, std::string caption, Point centre, Callback action);

    Rect _area;
    std::string _language;
    std::string _files;
    Callback _retry;
};

} // namespace tavrenn
