/*
 * Starts each sound on a headless clock device and on the card, and gives the game the clock's
 * voice number. A map from clock voice to card voice carries later stops and volume changes across
 * to the card, so the two devices may number their voices differently.
 */
#include "app/flankfist/ReplayableSound.h"

#include <utility>

namespace flankfist::app {

ReplayableSound::ReplayableSound(std::shared_ptr<engine::AudioDevice> card) : _card(std::move(card)) {}

engine::AudioDevice::Voice ReplayableSound::Start(std::shared_ptr<const engine::AudioClip> clip, float volume,
                                                  bool loop) {
    // Voices whose time is over are forgotten, so the table stays as small as what plays.
    std::erase_if(_cardVoices, [this](const auto& entry) { return !_clock.IsPlaying(entry.first); });
    const Voice voice = _clock.Start(clip, volume, loop);
    // Voice 0 means the clock started nothing, so the card stays silent too. The clock had to be
    // served first, because the clip is moved away here.
    if (voice != 0) _cardVoices[voice] = _card->Start(std::move(clip), volume, loop);
    return voice;
}

void ReplayableSound::Stop(Voice voice) {
    _clock.Stop(voice);
    if (const auto it = _cardVoices.find(voice); it != _cardVoices.end()) {
        _card->Stop(it->second);
        _cardVoices.erase(it);
    }
}

void ReplayableSound::SetVolume(Voice voice, float volume) {
    _clock.SetVolume(voice, volume);
    if (const auto it = _cardVoices.find(voice); it != _cardVoices.end()) _card->SetVolume(it->second, volume);
}

void ReplayableSound::SetListenerVolume(float volume) {
    _clock.SetListenerVolume(volume);
    _card->SetListenerVolume(volume);
}

}  // namespace flankfist::app
