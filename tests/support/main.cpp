#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test may depend on the machine's sound card; one that wants sound asks for "dummy".
    setenv("SDL_AUDIODRIVER", "none", 1);
    testing::InitGoogleMock(&argc, argv);
    tavrenn::setFaultHandler([](std::string_view fault) { ADD_FAILURE() << "fault: " << fault; });
    return RUN_ALL_TESTS();
}
