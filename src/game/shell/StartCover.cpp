/*
 * Covers the area in black, lays the scaled picture over it and drives the progress bar. Two
 * things must happen before the cover goes, in either order: the bar reaches its resting frame,
 * and the game reports that it is loaded. Whichever comes second calls `finishBar`. `restart`
 * needs the bar that `init` creates.
 */
#include "game/shell/StartCover.h"

#include "platform/clip/ClipLibrary.h"
#include "platform/clip/MovieClip.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "services/config/ContentFile.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

constexpr char LIBRARY[] = "clips/cover.clips";
constexpr Point AUTHORED_SIZE{1280, 720};

constexpr int RESTING_FRAME = 16;
constexpr int LAST_FRAME = 20;
// Even when loading ends at once, the cover stays for 3.5 + 0.5 = 4 seconds.
constexpr double SECONDS_TO_REST = 3.5;
constexpr double SECONDS_TO_FINISH = 0.5;

} // namespace

StartCover::StartCover(Rect area, std::string language, std::string version)
    : _area(area), _language(std::move(language)), _version(std::move(version)) {}

void StartCover::init() {
    graphics().beginFill(0x000000).drawRect(_area).endFill();
    try {
        addPicture();
    } catch (const ClipError& error) {
        // A black cover does the job as well.
        logLine("Cannot show " + builtInFile(LIBRARY) + ": " + error.what());
        // The bar is needed even without a picture, because the tweens on it time the cover's
        // removal. This one is never added to the display.
        _bar = make<MovieClip>(LAST_FRAME);
    }
}

void StartCover::addPicture() {
    const auto library = ClipLibrary::parse(readFile(builtInFile(LIBRARY)).value_or(""));
    const auto picture = library->instantiate("qox.loadScream");
    // Each axis is scaled by itself, so an area of 640 x 720 gives 0.5 and 1 and squeezes the
    // picture.
    picture->setScaleX(_area.width / AUTHORED_SIZE.x);
    picture->setScaleY(_area.height / AUTHORED_SIZE.y);
    picture->textField("textinfo")->setText("version:" + _version);

    const bool isChinese = _language == "zh_CN" || _language == "zh_TW";
    const auto logos = picture->clip("logotext");
    if (const auto otherLogo = logos->getChildByName(isChinese ? "yingwen" : "zhongwen")) {
        otherLogo->setVisible(false);
    }
    _bar = picture->clip("progress");
    addChild(picture);
}

void StartCover::restart() {
    // Otherwise an earlier run would still be moving the same bar.
    killTweensOf(_bar);
    _isBarResting = false;
    _bar->gotoAndStop(1);
    tween(_bar, SECONDS_TO_REST).frame(RESTING_FRAME).onComplete(this, &StartCover::onBarRested);
}

void StartCover::markLoaded() {
    _isLoaded = true;
    if (_isBarResting) {
        finishBar();
    }
}

void StartCover::onBarRested() {
    _isBarResting = true;
    if (_isLoaded) {
        finishBar();
    }
}

void StartCover::finishBar() {
    // Cleared so that another `markLoaded` during the last half second does not start a second
    // finish.
    _isBarResting = false;
    tween(_bar, SECONDS_TO_FINISH).frame(LAST_FRAME).onComplete(this, [this] {
        removeFromParent();
        GameLog::print("The cover has gone.");
    });
}

} // namespace tavrenn
