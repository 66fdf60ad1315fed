#pragma once

#include "platform/core/Scope.h"
#include "services/sound/NorvSoundGroup.h"
#include "services/sound/NorvStreamingSound.h"
#include "services/sound/SoundEffect.h"

#include <map>
#include <set>
#include <stdexcept>

namespace tavrenn {

class NorvLoadSound;

struct NorvSoundFXNotFoundError : std::runtime_error {
    explicit NorvSoundFXNotFoundError(std::string_view id);
};

struct NorvSoundFXStillLoadingError : std::runtime_error {
    explicit NorvSoundFXStillLoadingError(std::string_view id);
};

/// The one place through which the game makes sound: effects by id, and streamed music. Every
/// sound belongs to a group, whose volume is remembered between runs.
class NorvSoundManager : public Object {
public:
    static constexpr char MUSIC_GROUP[] = "NorvSoundManager.MUSIC_GROUP";
    static constexpr char BATTLE_MUSIC_GROUP[] = "NorvSoundManager.BATTLE_MUSIC_GROUP";
    static constexpr char SOUND_FX_GROUP[] = "NorvSoundManager.SOUND_FX_GROUP";

    /// The keys of the local store.
    static constexpr char LAST_SAVED_VOLUME[] = "NorvSoundManager.LAST_SAVED_VOLUME:<group>";
    static constexpr char GROUP_TOKEN[] = "<group>";
    static constexpr char GLOBAL_VOLUME[] = "NorvSoundManager.LAST_SAVED_VOLUME:GLOBAL";

    explicit NorvSoundManager(SingleKey) {}
    static NorvSoundManager& getInstance() { return single<NorvSoundManager>(); }

    /// Registers the effects. Their files are not read until they are played.
    void initialize(const std::vector<SoundEffect>& effects);

    /// Plays an effect once at its group's volume times the ratio. False for an unknown id.
    bool playSoundFX(std::string_view id, double ratio = 1);
    /// Throws when the id is unknown or its sound is still loading.
    NorvEmbeddedSound& getSoundFX(std::string_view id) const;

    /// Downloads a track and gives its item. A track that has arrived before is played again from
    /// its start instead, and null is given.
    Ref<NorvStreamingSound> playStreamingSound(const std::string& id, std::string url,
                                               std::string_view group = MUSIC_GROUP,
                                               bool autoPlay = true,
                                               int loops = NorvStreamingSound::ENDLESS);

    /// Makes somebody else's download an effect when it arrives, named after its file.
    void monitorPreload(NorvLoadSound& loadItem);

    /// Creates a group with its saved volume, or else the given one. An existing group is left.
    void setDefaultGroupVolume(std::string_view group, double volume);
    /// Sets and saves the volume of an existing group, from 0 to 1. Ignored before `initialize`.
    void setGroupVolume(std::string_view group, double volume);
    /// The saved volume, or else the group's, or else 0.
    double getGroupVolume(std::string_view group) const;
    bool isMusicOn() const { return getGroupVolume(MUSIC_GROUP) > 0.01; }

    double getGlobalVolume() const { return _globalVolume; }
    /// Fades every sound to the volume and saves it. Later plays go by their groups again.
    void setGlobalVolume(double volume);

    static std::string getGroupVolumeSaveKey(std::string_view group);

private:
    struct Entry {
        Ref<NorvEmbeddedSound> item;
        /// Groups are never removed, and the map does not move them.
        NorvSoundGroup* group;
    };

    void init() override;
    NorvSoundGroup& groupNamed(std::string_view id);
    Entry join(Ref<NorvEmbeddedSound> item, std::string_view group);
    void addEffect(const std::string& id, Ref<Sound> sound);
    void restoreVolume(NorvSoundGroup& group);

    std::map<std::string, Entry, std::less<>> _sounds;
    std::set<std::string, std::less<>> _loadingIds;
    std::map<std::string, NorvSoundGroup, std::less<>> _groups;
    double _globalVolume = 1;
    bool _isInitialized = false;
};

} // namespace tavrenn
