/*
 * Fetches files ahead of their use. Queued images and libraries go out in small batches from the
 * game's tick, a new batch starting when no file of the last one is under way. Sounds wait in a
 * queue of their own, one batch at a time, each with its callback, while effects are requested at
 * once. start has to be called for the file queue to move; sounds and effects don't depend on it.
 */
#include "game/control/preload/PreloadController.h"

#include "game/control/GameLoop.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/net/NorvBatchLoadItem.h"
#include "services/net/NorvLoadItems.h"
#include "services/sound/NorvSoundManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

using NorvLoadPriorities::PRECACHE_PRIORITY;

constexpr int BELOW_EVERYTHING = -1;
constexpr std::ptrdiff_t BATCH_SIZE = 3;

/// Takes the three files before the last one; of a shorter queue, what is at its end.
std::vector<PreloadController::File> takeBatch(std::vector<PreloadController::File>& queue) {
    auto first = queue.begin();
    auto end = queue.end();
    // Of five files a to e this takes b, c and d and leaves a and e. Of exactly three it takes the
    // last alone, and of fewer it takes them all, so an empty queue gives an empty batch.
    if (std::ssize(queue) > BATCH_SIZE) {
        first = --end - BATCH_SIZE;
    } else if (std::ssize(queue) == BATCH_SIZE) {
        first = end - 1;
    }
    std::vector<PreloadController::File> batch(first, end);
    queue.erase(first, end);
    return batch;
}

} // namespace

void PreloadController::start() {
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &PreloadController::onTick);
}

void PreloadController::stop() {
    GameLoop::instance().removeEventListener(GameTickEvent::TICK, this, &PreloadController::onTick);
}

void PreloadController::addFile(File file) {
    // The ending after the last dot decides the type, and "a.b.png" gives "png". Without a dot the
    // type that came with the file is kept.
    if (const auto dot = file.url.rfind('.'); dot != std::string::npos) {
        file.type = file.url.substr(dot + 1);
    }
    _loadingQunue.push_back(std::move(file));
}

void PreloadController::preLoadImageLibrary(std::string url, std::string_view type) {
    Ref<NorvLoadItem> item;
    if (type == LIBRARY_TYPE) {
        item = make<NorvLoadLibrary>(std::move(url), BELOW_EVERYTHING);
    } else {
        item = make<NorvLoadImage>(std::move(url), BELOW_EVERYTHING);
    }
    // Success and both kinds of failure share one handler, because each must lower the count. A
    // failure left out would keep it above zero and halt the queue.
    item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &PreloadController::onFileEnded);
    item->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, &PreloadController::onFileEnded);
    item->addEventListener(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, this,
                           &PreloadController::onFileEnded);
    // Counted before the load begins, so that an ending sent from within load can't take the count
    // below zero.
    ++_filesInFlight;
    NorvLoadService::getInstance().load(item);
}

void PreloadController::onTick() {
    if (_filesInFlight == 0) {
        // The batch has already left the queue, so onFileEnded may erase from the queue without
        // disturbing this loop.
        for (const File& file : takeBatch(_loadingQunue)) {
            preLoadImageLibrary(file.url, file.type);
        }
    }
}

void PreloadController::onFileEnded(const NorvLoadEvent& event) {
    --_filesInFlight;
    // If the same URL is still waiting, one copy of it is dropped and not requested again, even
    // when this load failed.
    const auto twin = std::ranges::find(_loadingQunue, event.url, &File::url);
    if (twin != _loadingQunue.end()) {
        _loadingQunue.erase(twin);
    }
}

void PreloadController::preLoadSoundData(std::vector<std::string> names, Callback callback) {
    _pendingSounds.push_back({std::move(names), std::move(callback)});
    startSoundBatch();
}

void PreloadController::startSoundBatch() {
    if (_isLoadingSounds || _pendingSounds.empty()) {
        return;
    }
    const SoundBatch batch = std::move(_pendingSounds.front());
    _pendingSounds.pop_front();
    // Set before the loading, since a batch without names ends inside loadBatch and clears the
    // flag there.
    _isLoadingSounds = true;
    _soundCallback = batch.callback;

    const std::string urls = AppConfig::env().getValue("sound_assets_url");
    std::vector<Ref<NorvLoadItem>> items;
    for (const std::string& name : batch.names) {
        const auto item = make<NorvLoadSound>(fillUrl(urls, name), PRECACHE_PRIORITY);
        // The sound manager is told of the item before it is handed over for loading.
        NorvSoundManager::getInstance().monitorPreload(*item);
        items.push_back(item);
    }
    loadBatch(std::move(items), &PreloadController::onSoundBatchEnded);
}

void PreloadController::onSoundBatchEnded() {
    _isLoadingSounds = false;
    // The flag is down and the callback taken out before it runs, so it may itself ask for more
    // sounds. That starts the next batch, and the call below then returns at the flag.
    if (const Callback callback = std::exchange(_soundCallback, nullptr)) {
        callback();
    }
    startSoundBatch();
}

void PreloadController::preLoadEffectData(const std::vector<std::string>& names,
                                          Callback callback) {
    _effectCallback = std::move(callback);
    // The placeholder marks where fillUrl puts each name, between the base address and the
    // extension.
    const std::string urls = AppConfig::env().getValue("animations_assets_url") +
                             Config::PLACEHOLDER + MapConfig::LIBRARY_EXTENSION;
    std::vector<Ref<NorvLoadItem>> items;
    items.reserve(names.size());
    for (const std::string& name : names) {
        items.push_back(make<NorvLoadLibrary>(fillUrl(urls, name), PRECACHE_PRIORITY));
    }
    loadBatch(std::move(items), &PreloadController::onEffectBatchEnded);
}

void PreloadController::onEffectBatchEnded() {
    // Runs a copy, so the callback may start another effect preload, which replaces the member,
    // without destroying itself.
    if (const Callback callback = _effectCallback) {
        callback();
    }
}

void PreloadController::loadBatch(std::vector<Ref<NorvLoadItem>> items,
                                  void (PreloadController::*onEnded)()) {
    // With nothing to load the batch ends at once, before the preload call returns. For sounds,
    // this is what lets the batches behind an empty one go on.
    if (items.empty()) {
        (this->*onEnded)();
        return;
    }
    const auto batch = make<NorvBatchLoadItem>(std::move(items));
    batch->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, onEnded);
    NorvLoadService::getInstance().load(batch);
}

} // namespace tavrenn
