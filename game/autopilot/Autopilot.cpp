/*
 * Plays battles by itself: a mediator tracks from the flow notifications whether a fight is on,
 * and while it is, each update reads the battle, lets the brain choose a direction and sends it as
 * a player command. Awake sets up the flag and the listener, and Start makes the brain.
 */
#include "game/autopilot/Autopilot.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/mvc/ListeningMediator.h"
#include "game/actors/PlayerManager.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"

namespace flankfist {
namespace {

constexpr const char* LISTENER = "AutopilotMediator";

}  // namespace

bool Autopilot::fighting() const { return _fighting != nullptr && *_fighting; }

void Autopilot::Awake() {
    _fighting = std::make_shared<bool>(false);
    ApplicationFacade& facade = ApplicationFacade::Instance();
    // Clears a listener left under the same name before registering this one.
    facade.RemoveMediator(LISTENER);
    // The callback shares the flag instead of holding this component, so it stays valid on its
    // own.
    std::shared_ptr<bool> fighting = _fighting;
    facade.RegisterMediator(std::make_unique<engine::mvc::ListeningMediator>(
        LISTENER, std::vector<std::string>{Commands::GAME_START, Commands::GAME_SUCCESS, Commands::GAME_FAIL},
        [fighting](const engine::mvc::Notification& notification) {
            *fighting = notification.name() == Commands::GAME_START;
        }));
}

void Autopilot::Start() { _brain = std::make_unique<AutopilotBrain>(profile, seed); }

void Autopilot::OnDestroy() { ApplicationFacade::Instance().RemoveMediator(LISTENER); }

void Autopilot::Update() {
    if (!fighting() || _brain == nullptr) return;
    LookAtBattle(_sight);
    if (const std::optional<int> dir = _brain->Decide(_sight, engine::Time::deltaTime())) {
        // Counts commands sent, including those PlayerAttack drops.
        ++_presses;
        PlayerManager::Instance().PlayerAttack(*dir);
    }
}

}  // namespace flankfist
