/*
 * Plays effects and streamed tracks by id. An id waits in `_loadingIds` while its download runs;
 * on arrival it moves to `_sounds`, and on failure it is only dropped. Each sound joins a group,
 * created on first use. A group's volume is looked up in the local store before the group itself,
 * so a volume set by a caller is clamped and written there too.
 */
#include "services/sound/NorvSoundManager.h"

#include "platform/audio/Sound.h"
#include "platform/value/Strings.h"
#include "services/config/ContentFile.h"
#include "services/net/NorvLoadItems.h"
#include "services/so/GameShareObjectStorage.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

// NaN is caught first because `std::clamp` would let it through: its comparisons are all false. So
// NaN gives 1, 1.7 gives 1 and -0.2 gives 0.
double clampVolume(double volume) {
    return std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);
}

// Gives nothing for an absent or non-numeric entry, so that the caller picks the fallback. A
// stored 3 comes back as 1.
std::optional<double> savedVolume(std::string_view key) {
    const Value saved = GameShareObjectStorage::getInstance().get(key);
    if (saved.isNothing() || std::isnan(saved.toNumber())) {
        return std::nullopt;
    }
    return clampVolume(saved.toNumber());
}

void setAndSave(NorvSoundGroup& group, double volume) {
    group.setVolume(clampVolume(volume));
    GameShareObjectStorage::getInstance().add(NorvSoundManager::getGroupVolumeSaveKey(group.id()),
                                              group.volume());
}

/// "/assets/sound/Horn.mp3" gives "Horn".
std::string soundIdOf(const std::string& url) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole string is kept.
    const std::string file = url.substr(url.rfind('/') + 1);
    return file.substr(0, file.rfind(".mp3"));
}

} // namespace

NorvSoundFXNotFoundError::NorvSoundFXNotFoundError(std::string_view id)
    : runtime_error("Sound effect [" + std::string(id) + "] was not found!") {}

NorvSoundFXStillLoadingError::NorvSoundFXStillLoadingError(std::string_view id)
    : runtime_error("Sound effect [" + std::string(id) +
                    "] was requested before it was fully loaded!") {}

void NorvSoundManager::init() {
    _globalVolume = savedVolume(GLOBAL_VOLUME).value_or(1);
    GameShareObjectStorage::getInstance().add(GLOBAL_VOLUME, _globalVolume);
}

void NorvSoundManager::initialize(const std::vector<SoundEffect>& effects) {
    for (const auto& [id, file] : effects) {
        addEffect(id, Sound::fromFile(builtInFile(file)));
    }
    _isInitialized = true;
}

bool NorvSoundManager::playSoundFX(std::string_view id, double ratio) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end()) {
        GameLog::print("play sound error::", _loadingIds.contains(id)
                                                 ? NorvSoundFXStillLoadingError(id).what()
                                                 : NorvSoundFXNotFoundError(id).what());
        return false;
    }
    const auto [item, group] = found->second;
    // With a group volume of 0.8 and a ratio of 0.5 the effect plays at 0.4. Without this reset a
    // second such play would start from 0.4 and come out at 0.2.
    restoreVolume(*group);
    item->setTargetVolume(item->targetVolume() * ratio);
    item->play();
    return true;
}

NorvEmbeddedSound& NorvSoundManager::getSoundFX(std::string_view id) const {
    if (const auto found = _sounds.find(id); found != _sounds.end()) {
        return *found->second.item;
    }
    if (_loadingIds.contains(id)) {
        throw NorvSoundFXStillLoadingError(id);
    }
    throw NorvSoundFXNotFoundError(id);
}

Ref<NorvStreamingSound> NorvSoundManager::playStreamingSound(const std::string& id, std::string url,
                                                             std::string_view group, bool autoPlay,
                                                             int loops) {
    // Only `loops` counts for a track that is already here; `url`, `group` and `autoPlay` are
    // ignored, and it stays in the group it first joined.
    if (const auto found = _sounds.find(id); found != _sounds.end()) {
        restoreVolume(*found->second.group);
        found->second.item->play(0, loops);
        return nullptr;
    }
    auto track = make<NorvStreamingSound>(id, std::move(url), autoPlay, loops);
    // Joining does not hand over a volume, so the track gets it here. It is asked for before
    // `join` creates the group: a new group with nothing saved gives 0, not its initial 1.
    track->setTargetVolume(getGroupVolume(group));
    NorvSoundGroup* home = join(track, group).group;
    // Has to precede `load`: a cached track arrives inside that call, and a later insert would
    // leave the id marked as loading.
    _loadingIds.insert(id);
    const auto onArrived = [this, id, home](const Event& event) {
        _loadingIds.erase(id);
        _sounds[id] = {refOf(event.targetAs<NorvStreamingSound>()), home};
    };
    const auto onFailed = [this, id, home](const Event& event) {
        _loadingIds.erase(id);
        // The track joined its group before the download, so a failed one has to be taken out
        // again.
        home->remove(*event.targetAs<NorvStreamingSound>());
    };
    track->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, onArrived);
    track->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, onFailed);
    // Last, because a cached track completes inside this call.
    track->load();
    return track;
}

void NorvSoundManager::monitorPreload(NorvLoadSound& loadItem) {
    const std::string id = soundIdOf(loadItem.url());
    _loadingIds.insert(id);
    const auto onArrived = [this, id](const NorvLoadEvent& event) {
        GameLog::print("Preloaded ", event.url, " with id = ", id);
        _loadingIds.erase(id);
        addEffect(id, event.targetAs<NorvLoadSound>()->sound());
    };
    const auto onFailed = [this, id](const NorvLoadEvent& event) {
        GameLog::print("Failed to preload ", event.url);
        _loadingIds.erase(id);
    };
    loadItem.addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, onArrived);
    loadItem.addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, onFailed);
}

void NorvSoundManager::setDefaultGroupVolume(std::string_view group, double volume) {
    // Adding an effect or a track also creates its group, so a default has to be set before that
    // to count. A saved 0.3 wins over a given 0.8.
    if (!_groups.contains(group)) {
        setAndSave(groupNamed(group), savedVolume(getGroupVolumeSaveKey(group)).value_or(volume));
    }
}

void NorvSoundManager::setGroupVolume(std::string_view group, double volume) {
    if (_isInitialized && _groups.contains(group)) {
        setAndSave(groupNamed(group), volume);
    }
}

double NorvSoundManager::getGroupVolume(std::string_view group) const {
    const auto found = _groups.find(group);
    return savedVolume(getGroupVolumeSaveKey(group))
        .value_or(found == _groups.end() ? 0 : found->second.volume());
}

void NorvSoundManager::setGlobalVolume(double volume) {
    _globalVolume = clampVolume(volume);
    // Goes past the groups, whose own volumes stay as they are. A track still downloading for the
    // first time is not in `_sounds` yet and is not reached.
    for (const auto& [id, entry] : _sounds) {
        entry.item->fadeTo(_globalVolume);
    }
    GameShareObjectStorage::getInstance().add(GLOBAL_VOLUME, _globalVolume);
}

std::string NorvSoundManager::getGroupVolumeSaveKey(std::string_view group) {
    return replaceFirst(LAST_SAVED_VOLUME, GROUP_TOKEN, group);
}

NorvSoundGroup& NorvSoundManager::groupNamed(std::string_view id) {
    return _groups.try_emplace(std::string(id), std::string(id)).first->second;
}

NorvSoundManager::Entry NorvSoundManager::join(Ref<NorvEmbeddedSound> item,
                                               std::string_view group) {
    NorvSoundGroup& home = groupNamed(group);
    // Copies the reference before the next line moves it: the group and the entry both hold the
    // sound.
    home.add(item);
    return {std::move(item), &home};
}

void NorvSoundManager::addEffect(const std::string& id, Ref<Sound> sound) {
    auto effect = make<NorvEmbeddedSound>(id);
    effect->setSound(std::move(sound));
    _sounds[id] = join(std::move(effect), SOUND_FX_GROUP);
}

/// Takes back the ratios of earlier plays.
void NorvSoundManager::restoreVolume(NorvSoundGroup& group) {
    group.setVolume(getGroupVolume(group.id()));
}

} // namespace tavrenn
