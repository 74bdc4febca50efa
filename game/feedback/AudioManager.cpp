/*
 * Loads a catalogue of clips by asset key and plays them by name through sources attached to one
 * engine object. Init builds the object and its sources, then requests the clips; the answers
 * gather in OnClipLoaded, and the last one leads to FinishLoading, which starts the music and sets
 * the volumes. Play calls check the object through CanPlay, pick a source, hand it the clip, start
 * it and trace the name. The source lists hold raw pointers owned by that object, so they are
 * dereferenced only while it lives. Load callbacks and timers capture a generation number, which
 * lets Reset cut off those still pending.
 */
#include "game/feedback/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/LoadAudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/timer/TimerScheduler.h"
#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GameSettings.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

void TraceSound(const std::string& name) {
    engine::trace::Emit("sound", [&] { return engine::trace::Fields{{"name", name}}; });
}

}  // namespace

void AudioManager::Init() { Init(std::vector<std::string>(CLIP_NAMES.begin(), CLIP_NAMES.end())); }

void AudioManager::Init(const std::vector<std::string>& clipNames) {
    if (!ObjectAlive()) {
        // A previous object (of an engine that has since gone) took its sources with it.
        _speciAudioPool.clear();
        _audioBgmList.clear();
        _audioSourceList.clear();
        _obj = &engine::GameObject::Create("AudioManager");
        // Stays true after the object dies, which is how CanPlay tells "never initialised" from
        // "destroyed since".
        _objMade = true;
        engine::World::Current().DontDestroyOnLoad(*_obj.get());
        _obj->AddComponent<engine::AudioListener>();
    }
    for (int i = 0; i < _audioSourceCount; ++i) {
        _audioSourceList.push_back(&AddSource(false));
    }
    for (int i = 0; i < _audioBgmCount; ++i) {
        _audioBgmList.push_back(&AddSource(true));
    }
    InitClip(clipNames);
}

void AudioManager::InitClip(const std::vector<std::string>& clipNames) {
    engine::AssetSystem& assets = engine::Engine::Current().assets();
    const std::size_t requested = clipNames.size();
    // The callbacks compare this copy with the member when they run, so a load requested before a
    // Reset cannot add its clip or its count to the next life.
    const std::uint64_t generation = _generation;
    for (const std::string& name : clipNames) {
        const std::string key = std::string(SOUND_KEY_PREFIX) + name + std::string(SOUND_KEY_SUFFIX);
        engine::LoadAudioClip(assets, key,
                              [this, generation, requested](std::shared_ptr<const engine::AudioClip> clip) {
                                  if (generation == _generation) {
                                      OnClipLoaded(std::move(clip), requested);
                                  }
                              });
    }
}

void AudioManager::OnClipLoaded(std::shared_ptr<const engine::AudioClip> clip, std::size_t requested) {
    // Failed loads count too; otherwise one missing clip would keep the total below `requested`
    // and FinishLoading would never run. With 21 requested and 2 failures, _loadsAnswered ends at
    // 21 and loadindex at 19.
    ++_loadsAnswered;
    if (clip) {
        // The manager keeps every clip for its whole life, so what it plays never goes away.
        ++loadindex;
        // The clip is filed under its own name, not the asset key, and the play calls look it up
        // by that name. If the name is already taken, emplace keeps the earlier clip.
        const std::string clipName = clip->name();
        _audioClipDic.emplace(clipName, std::move(clip));
    }
    if (_loadsAnswered == requested) {
        FinishLoading(requested);
    }
}

void AudioManager::FinishLoading(std::size_t requested) {
    const bool everyClip = static_cast<std::size_t>(loadindex) == requested;
    if (!everyClip) {
        // The player's sound switch must hold even so: a missing clip is no reason to play
        // everything at full volume with sound turned off.
        MrgLog::LogError("AudioManager: ", requested - static_cast<std::size_t>(loadindex), " of ", requested,
                         " clips failed to load");
    }
    // Other clips may be missing and the music still starts, as long as its own clip arrived.
    if (everyClip || _audioClipDic.count(std::string(BGM_NAME)) != 0) {
        PlayBgm(std::string(BGM_NAME));
    }
    ApplySettingsVolume();
    // After a partial load this stays false, although the clips that did arrive can be played.
    IsInit = everyClip;
}

void AudioManager::PlayBgm(const std::string& name) {
    if (!CanPlay(name) || _audioBgmList.empty()) {
        return;
    }
    engine::AudioSource& source = *_audioBgmList.front();
    source.SetClip(GetAudioClip(name));
    source.Play();
    TraceSound(name);
}

void AudioManager::PlaySound(const std::string& name, bool isReuse) {
    if (!CanPlay(name)) {
        return;
    }
    engine::AudioSource& source = GetSoundSource();
    // Only the idle source just chosen is compared. Another source may hold the same clip, but it
    // is not looked for, so `isReuse` saves a SetClip without steering the choice.
    const bool holdsIt = source.clip() && source.clip()->name() == name;
    if (!(isReuse && holdsIt)) {
        source.SetClip(GetAudioClip(name));
    }
    source.SetLoop(false);
    source.Play();
    TraceSound(name);
}

void AudioManager::PlaySound(const std::string& name, float delay, int count, float offset) {
    // Each play is its own timer counted from now, so the i-th lands exactly delay + i × offset
    // later (a second timer started from the first would begin counting a frame late).
    const std::uint64_t generation = _generation;
    for (int i = 0; i < count; ++i) {
        // With delay 0.5, count 3 and offset 0.2 the plays fall at 0.5, 0.7 and 0.9 seconds; a
        // count of 0 or less schedules none. Whether the object is alive is checked when each
        // timer fires, not here.
        engine::TimerScheduler::Current().Schedule(delay + static_cast<float>(i) * offset, [this, name, generation] {
            if (generation == _generation) {
                PlaySound(name, false);
            }
        });
    }
}

void AudioManager::PlaySpeciSound(const std::string& name) {
    if (!CanPlay(name)) {
        return;
    }
    engine::AudioSource& source = SpeciSource(name);
    if (source.isPlaying()) {
        return;
    }
    // SetAllVolume does not reach the special pool, so the stored volume has to be applied at each
    // start.
    source.SetVolume(_volumeSound);
    source.PlayOneShot(GetAudioClip(name));
    TraceSound(name);
}

bool AudioManager::PlaySpeciSound(const std::string& name, bool isLoop) {
    if (!CanPlay(name)) {
        return false;
    }
    engine::AudioSource& source = SpeciSource(name);
    if (source.isPlaying()) {
        return false;
    }
    source.SetVolume(_volumeSound);
    source.SetClip(GetAudioClip(name));
    source.SetLoop(isLoop);
    source.Play();
    TraceSound(name);
    return true;
}

void AudioManager::StopSpeciSound(const std::string& name) {
    if (!ObjectAlive()) {
        return;
    }
    // Looked up with find instead of SpeciSource, so stopping a sound that was never played does
    // not create a source for it.
    const auto it = _speciAudioPool.find(name);
    if (it != _speciAudioPool.end() && it->second->isPlaying()) {
        it->second->Stop();
    }
}

bool AudioManager::IsPlaying(const std::string& name) const {
    if (!ObjectAlive()) {
        return false;
    }
    // Only the general pool is searched: music and special sounds give false here even while they
    // are playing.
    for (const engine::AudioSource* source : _audioSourceList) {
        if (source->clip() && source->clip()->name() == name && source->isPlaying()) {
            return true;
        }
    }
    return false;
}

void AudioManager::StopSound(const std::string& name) {
    if (!ObjectAlive()) {
        return;
    }
    for (engine::AudioSource* source : _audioSourceList) {
        if (source->clip() && source->clip()->name() == name && source->isPlaying()) {
            source->Stop();
            // When the same clip plays on two sources, the later one in the list carries on until
            // another call.
            return;
        }
    }
}

void AudioManager::StopAllAudio() {
    if (!ObjectAlive()) {
        return;
    }
    for (engine::AudioSource* source : _audioBgmList) {
        source->SetVolume(0.0f);
    }
    for (engine::AudioSource* source : _audioSourceList) {
        // The sources keep playing and so stay busy. GetSoundSource restores the volume of
        // whichever source it hands out next.
        source->SetVolume(0.0f);
    }
}

void AudioManager::SetAllVolume(float bgm, float sound) {
    // Stored before the object check, so a call without an object still takes effect: effect
    // sources read _volumeSound when they are chosen.
    _volumeBgm = bgm;
    _volumeSound = sound;
    if (!ObjectAlive()) {
        return;
    }
    for (engine::AudioSource* source : _audioBgmList) {
        source->SetVolume(_volumeBgm);
    }
    for (engine::AudioSource* source : _audioSourceList) {
        source->SetVolume(_volumeSound);
    }
}

void AudioManager::ApplySettingsVolume() {
    if (GameGlobalData::isSound) {
        SetAllVolume(GameSettings::musicVolume, GameSettings::effectsVolume);
    } else {
        SetAllVolume(0.0f, 0.0f);
    }
    // SetAllVolume has just put the music at full stored volume, so a duck in force must be
    // applied again. At a music volume of 0.5 the ducked source ends at 0.15.
    SetMusicDucked(_musicDucked);
}

void AudioManager::SetMusicDucked(bool ducked) {
    _musicDucked = ducked;
    if (!ObjectAlive()) {
        return;
    }
    for (engine::AudioSource* source : _audioBgmList) {
        // Worked out from the stored volume, not the source's current one, so ducking twice does
        // not compound: 0.8 gives 0.24 each time.
        source->SetVolume(ducked ? _volumeBgm * DUCKED_MUSIC_SHARE : _volumeBgm);
    }
}

void AudioManager::Reset() {
    if (ObjectAlive()) {
        // Must come before _obj is cleared, since that reference is the only way to reach the
        // object from here.
        engine::GameObject::Destroy(*_obj.get());
    }
    _obj = nullptr;
    _objMade = false;
    _audioClipDic.clear();
    _speciAudioPool.clear();
    _audioBgmList.clear();
    _audioSourceList.clear();
    _volumeBgm = 1.0f;
    _musicDucked = false;
    _volumeSound = 1.0f;
    loadindex = 0;
    _loadsAnswered = 0;
    IsInit = false;
    // Raised rather than set back to 0 like the other counters: callbacks from the earlier life
    // hold the old number and would match again.
    ++_generation;
}

engine::AudioSource& AudioManager::AddSource(bool loop) {
    auto& source = _obj->AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return source;
}

// Picks the first idle source in list order. If five sources are all busy, a sixth is added and
// remains for later sounds. The volume is set on every pick, because StopAllAudio may have left
// the source at 0.
engine::AudioSource& AudioManager::GetSoundSource() {
    engine::AudioSource* chosen = nullptr;
    for (engine::AudioSource* source : _audioSourceList) {
        if (!source->isPlaying()) {
            chosen = source;
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = &AddSource(false);
        _audioSourceList.push_back(chosen);
    }
    chosen->SetVolume(_volumeSound);
    return *chosen;
}

engine::AudioSource& AudioManager::SpeciSource(const std::string& name) {
    // The null is only a placeholder: try_emplace leaves an existing entry alone, so a component
    // is added just once per name and the null is replaced before anyone reads it.
    auto [it, made] = _speciAudioPool.try_emplace(name, nullptr);
    if (made) {
        it->second = &AddSource(false);
    }
    return *it->second;
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetAudioClip(const std::string& name) const {
    const auto it = _audioClipDic.find(name);
    if (it != _audioClipDic.end()) {
        return it->second;
    }
    MrgLog::LogError("GetAudioClip name is null", name);
    // Callers pass the result straight to a source, so a missing clip yields a silent one instead
    // of null.
    return engine::AudioClip::Silence("", 1, 1, 1);
}

bool AudioManager::ObjectAlive() const { return static_cast<bool>(_obj); }

bool AudioManager::CanPlay(const std::string& name) const {
    if (ObjectAlive()) {
        return true;
    }
    MrgLog::LogError(!_objMade ? "AudioManager: sound before Init, skipped: "
                               : "AudioManager: its object has been destroyed, sound skipped: ",
                     name);
    return false;
}

}  // namespace flankfist
