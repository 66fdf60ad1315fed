#pragma once

#include "support/StageTest.h"

namespace tavrenn::test {

/// The game's layers on a stage, with its texts, fonts, interface art and dialogs, but no game.
class UiTest : public StageTest {
public:
    /// Long enough for any window to slide in or out.
    static constexpr double SLIDE_TIME = 700;

    explicit UiTest(const std::string& language = "en");
};

} // namespace tavrenn::test
