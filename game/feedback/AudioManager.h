#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRef.h"
#include "game/base/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace flankfist {

// The game's music and sound effects, played by clip name. Init makes the object "AudioManager"
// (it survives scene loads) with the listener, five effect sources and one looping music source,
// and loads the 21 clips; once every clip has arrived the battle music starts and the volumes are
// set from the saved sound switch (GameGlobalData::isSound), read at that moment only.
//
// Effects take the first idle source of the general pool, which grows by one when every source
// is busy and never shrinks. A "special" sound has a source of its own, made on first use, so it
// can never overlap itself. A clip that has not loaded plays as silence, after an error naming it.
// Every sound started is traced as `sound` {name}. Main thread only; load completions and the
// timers of delayed sounds call back on it.
class AudioManager : public Singleton<AudioManager> {
public:
    // The catalogue, in load order. Each clip's asset key is SOUND_KEY_PREFIX + name + ".mp3".
    static constexpr std::array<std::string_view, 21> CLIP_NAMES = {
        "battlebgm", "button", "heroattack1", "heroattack2", "heroattack3", "heroattack4", "heroattack5",
        "heroattack6", "heroattack7", "hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "hit7", "retreat",
        "herodie", "heroattackoverlay1", "heroattackoverlay2", "heroattackoverlay3"};
    // The swing sounds an attack picks from, by an index drawn from 0 up to but excluding 5.
    static constexpr std::array<std::string_view, 5> HERO_ATTACK_SOUNDS = {"heroattack1", "heroattack2",
                                                                          "heroattack3", "heroattack4", "heroattack6"};
    static constexpr std::string_view SOUND_KEY_PREFIX = "Assets.Project.Sound.";
    static constexpr std::string_view SOUND_KEY_SUFFIX = ".mp3";
    static constexpr std::string_view BGM_NAME = "battlebgm";
    // How much of its volume the music keeps while the battle is paused.
    static constexpr float DUCKED_MUSIC_SHARE = 0.3f;

    // Start-up: the object, the pools and the requests for the whole catalogue. Needs the engine's
    // asset system to be initialised (or its Init requested) first.
    void Init();

    void PlayBgm(const std::string& name);
    void PlaySound(const std::string& name) { PlaySound(name, false); }
    // With `isReuse`, a source whose clip already is `name` keeps it rather than being given it again.
    void PlaySound(const std::string& name, bool isReuse);
    // `count` plays of `name`, the i-th (from 0) `delay` + i × `offset` seconds of game time from now.
    void PlaySound(const std::string& name, float delay, int count, float offset);

    // On the source dedicated to `name`: nothing while it is playing, otherwise `name` once.
    void PlaySpeciSound(const std::string& name);
    // As above, but the clip becomes the source's own and loops when `isLoop`; false when the
    // source was still playing (nothing started), true when it started.
    bool PlaySpeciSound(const std::string& name, bool isLoop);
    void StopSpeciSound(const std::string& name);

    // Whether an effect source holding clip `name` is playing.
    bool IsPlaying(const std::string& name) const;
    // Stops the first effect source that is playing clip `name` (only that one).
    void StopSound(const std::string& name);
    // Mutes every music and effect source (they play on, silently); the stored volumes and the
    // special sources are left as they are, so the next effect is heard again.
    void StopAllAudio();
    // Stores both volumes (0…1) and applies them to every music and effect source; a special
    // source takes the effect volume when it next plays.
    void SetAllVolume(float bgm, float sound);
    // The volumes the player's settings and sound switch ask for (GameSettings, "GameSound"),
    // applied at once; what the settings screen calls as a slider moves.
    void ApplySettingsVolume();
    // Turns the music down to DUCKED_MUSIC_SHARE of its volume, or back up; effects are untouched.
    void SetMusicDucked(bool ducked);

    // True once every clip has loaded and the music has started.
    bool IsInit = false;
    int loadindex = 0;

    // Forgets the object, the pools, the clips and the loads in flight, as if never initialised.
    // For tests that bring up a fresh engine in the same process.
    void Reset();

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;

    void Init(const std::vector<std::string>& clipNames);
    void InitClip(const std::vector<std::string>& clipNames);
    void OnClipLoaded(std::shared_ptr<const engine::AudioClip> clip, std::size_t requested);
    void FinishLoading(std::size_t requested);
    // The three below need a live object.
    engine::AudioSource& AddSource(bool loop);
    engine::AudioSource& GetSoundSource();
    engine::AudioSource& SpeciSource(const std::string& name);
    std::shared_ptr<const engine::AudioClip> GetAudioClip(const std::string& name) const;
    // Whether the object made by Init still exists; the pools' sources live and die with it.
    bool ObjectAlive() const;
    // ObjectAlive, or false after an error naming the sound that cannot be played.
    bool CanPlay(const std::string& name) const;

    std::map<std::string, std::shared_ptr<const engine::AudioClip>> _audioClipDic;
    std::map<std::string, engine::AudioSource*> _speciAudioPool;
    std::vector<engine::AudioSource*> _audioBgmList;
    std::vector<engine::AudioSource*> _audioSourceList;
    engine::ComponentRef<engine::GameObject> _obj;
    // Init has made _obj since the last Reset (it may have been destroyed since, with its engine).
    bool _objMade = false;
    int _audioSourceCount = 5;
    int _audioBgmCount = 1;
    float _volumeBgm = 1.0f;
    float _volumeSound = 1.0f;
    bool _musicDucked = false;
    // Loads answered so far, failed ones included (loadindex counts the clips that arrived).
    std::size_t _loadsAnswered = 0;
    // Bumped by Reset so that loads and timers of an earlier life are ignored.
    std::uint64_t _generation = 0;
};

}  // namespace flankfist
