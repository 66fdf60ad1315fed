/*
 * Parses one built-in clip file and makes new clips from it by name. The parsed library sits in a
 * shared holder, so prefetching and creating use the same copy. An unreadable file throws, while
 * an unknown name merely gives null.
 */
#include "game/view/components/Skins.h"

#include "platform/clip/ClipLibrary.h"
#include "platform/core/Files.h"
#include "platform/core/Scope.h"
#include "services/config/ContentFile.h"

namespace tavrenn::Skins {
namespace {

Ref<ClipLibrary> readLibrary() {
    const std::string path = builtInFile("clips/windows.clips");
    const auto bytes = readFile(path);
    if (!bytes) {
        throw ClipError("Cannot read the window skins from " + path);
    }
    return ClipLibrary::parse(*bytes);
}

struct WindowLibrary {
    Ref<ClipLibrary> clips = readLibrary();
};

} // namespace

void prefetch() {
    single<WindowLibrary>().clips->prefetch();
}

Ref<MovieClip> create(std::string_view name) {
    ClipLibrary& library = *single<WindowLibrary>().clips;
    return library.hasSymbol(name) ? library.instantiate(name) : nullptr;
}

bool showState(DisplayObject& skin, bool enabled) {
    auto* clip = dynamic_cast<MovieClip*>(&skin);
    if (!clip) {
        return false;
    }
    // A disabled skin is sent to frame 4 even if it is shorter; the false result then tells the
    // caller to show the state itself.
    clip->gotoAndStop(enabled ? NORMAL_FRAME : DISABLED_FRAME);
    return clip->totalFrames() >= DISABLED_FRAME;
}

} // namespace tavrenn::Skins
