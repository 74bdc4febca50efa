/*
 * Asks the current host for the player's static vibrate method; having no host installed counts as
 * a logged refusal too.
 */
#include "engine/native/Device.h"

#include "engine/core/Log.h"
#include "engine/native/INativeHost.h"

namespace engine::native {

bool VibrateDevice() {
    const Answer answer = Call(Target::Class(PLAYER_CLASS), "vibrate", {}, Kind::None);
    if (!answer.ok()) {
        log::Error("device vibration failed: " + answer.error);
    }
    return answer.ok();
}

}  // namespace engine::native
