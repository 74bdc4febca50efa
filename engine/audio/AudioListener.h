#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. Voices are heard only while an AudioListener is enabled on an active
// object; with several, the one enabled last is used. Its volume scales everything heard, on top
// of each source's own volume. Main thread only.
class AudioListener : public Component {
public:
    float volume() const { return _volume; }
    // Clamped to 0…1.
    void SetVolume(float volume);

    // The volume of the listener in use, or 0 when none is enabled.
    static float HeardVolume();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _volume = 1.0f;
};

}  // namespace engine
