/*
 * Simulates playback by arithmetic: Start records the clip and the clock's reading, and whether a
 * voice still plays is worked out on demand from the time elapsed since. Ended voices stay in the
 * table until the next Start sweeps them out, so queries test a voice with Playing and do not rely
 * on its presence alone.
 */
#include "engine/backend/headless/HeadlessAudioDevice.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frame times are sums of float deltas; a microsecond of slack keeps a clip of exactly N frames
// from playing an (N+1)-th frame through rounding.
constexpr double END_SLACK = 1e-6;

double WorldTime() { return World::HasCurrent() ? Time::unscaledTime() : 0.0; }

}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice() : HeadlessAudioDevice(WorldTime) {}

HeadlessAudioDevice::HeadlessAudioDevice(Clock clock) : _clock(std::move(clock)) {}

AudioDevice::Voice HeadlessAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) {
        return 0;
    }
    ForgetEnded();
    // Numbers are not reused, so a handle kept after its voice ended cannot name a later voice.
    const Voice voice = _nextVoice++;
    _voices[voice] = VoiceState{std::move(clip), _clock(), std::clamp(volume, 0.0f, 1.0f), loop};
    return voice;
}

void HeadlessAudioDevice::Stop(Voice voice) { _voices.erase(voice); }

void HeadlessAudioDevice::SetVolume(Voice voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

bool HeadlessAudioDevice::IsPlaying(Voice voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && Playing(it->second);
}

float HeadlessAudioDevice::HeardVolume(std::string_view clipName) const {
    float loudest = 0.0f;
    for (const auto& [voice, state] : _voices) {
        if (state.clip->name() == clipName && Playing(state)) {
            loudest = std::max(loudest, state.volume * _listenerVolume);
        }
    }
    return loudest;
}

bool HeadlessAudioDevice::Playing(const VoiceState& state) const {
    // A 0.5 s clip started at 2.0 still plays at 2.4, but has ended at 2.5, because 0.5 is not
    // below 0.499999.
    return state.loop || _clock() - state.startedAt < state.clip->length() - END_SLACK;
}

void HeadlessAudioDevice::ForgetEnded() {
    std::erase_if(_voices, [this](const auto& entry) { return !Playing(entry.second); });
}

}  // namespace engine
