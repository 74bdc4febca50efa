/*
 * Plays named lists of picture keys by adding up seconds and working out the frame from that total
 * whenever it is asked for. The playing state is a raw pointer into the shared clip list, so it is
 * valid only while that list is held. Until Play succeeds, the default state is entered again
 * whenever the clips or the default name change.
 */
#include "engine/anim/FrameAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

float FrameClip::length() const {
    if (frames.empty() || frameRate <= 0.0f) {
        return 0.0f;
    }
    return static_cast<float>(frames.size()) / frameRate;
}

void FrameAnimator::SetClips(Clips clips) {
    _clips = std::move(clips);
    // The old pointer may refer to a list that has just been freed, so it is dropped before the
    // default state is looked up.
    _playing = nullptr;
    _time = 0.0f;
    _playCalled = false;
    EnterDefaultState();
}

void FrameAnimator::SetDefaultState(std::string name) {
    _defaultState = std::move(name);
    EnterDefaultState();
}

void FrameAnimator::EnterDefaultState() {
    // After a successful Play, a new default name is only stored and does not interrupt the
    // playing state.
    if (!_playCalled) {
        _playing = Find(_defaultState);
        _time = 0.0f;
    }
}

bool FrameAnimator::Play(std::string_view state, int layer) {
    if (layer < 0 || layer >= layerCount()) {
        log::Error("FrameAnimator on \"" + gameObject().Path() + "\": no layer " + std::to_string(layer));
        return false;
    }
    const FrameClip* clip = Find(state);
    if (clip == nullptr) {
        log::Error("FrameAnimator on \"" + gameObject().Path() + "\": no state named \"" + std::string(state) + "\"");
        return false;
    }
    _playing = clip;
    _time = 0.0f;
    _playCalled = true;
    return true;
}

AnimatorStateInfo FrameAnimator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (_playing == nullptr || layer < 0 || layer >= layerCount()) {
        return info;
    }
    info.name = _playing->name;
    info.length = _playing->length();
    info.normalizedTime = info.length > 0.0f ? _time / info.length : 1.0f;
    return info;
}

const std::string& FrameAnimator::currentFrame() const {
    static const std::string none;
    if (_playing == nullptr || _playing->frames.empty()) {
        return none;
    }
    const auto count = static_cast<long>(_playing->frames.size());
    long index = static_cast<long>(std::floor(_time * _playing->frameRate));
    // With 6 frames at 12 per second, 1.25 seconds gives index 15: a looping state shows frame 3,
    // one that does not loop holds frame 5, its last.
    index = _playing->loop ? index % count : std::min(index, count - 1);
    return _playing->frames[static_cast<std::size_t>(std::max(0L, index))];
}

void FrameAnimator::Advance(float seconds) {
    // The total is not wrapped at the end of a pass, because normalizedTime has to keep counting
    // passes.
    if (_playing != nullptr && seconds > 0.0f) {
        _time += seconds;
    }
}

void FrameAnimator::Update() { Advance(Time::deltaTime()); }

const FrameClip* FrameAnimator::Find(std::string_view state) const {
    if (!_clips) {
        return nullptr;
    }
    for (const FrameClip& clip : *_clips) {
        if (clip.name == state) {
            return &clip;
        }
    }
    return nullptr;
}

}  // namespace engine
