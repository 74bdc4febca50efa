/*
 * Adds up to two persistent objects to a run, one that starts a chapter and one that plays the
 * battles, each only when its option is set. They are independent of each other, so a run can have
 * both.
 */
#include "app/flankfist/RunDrivers.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "app/drivers/ChapterAutoStart.h"

namespace flankfist::app {

std::string AddRunDrivers(engine::Engine& engine, const HeadlessOptions& options, std::function<void()> onBattleOver,
                          ChapterAutoStart*& chapterStart) {
    // Cleared before anything else, so the caller reads null whenever no chapter was asked for.
    chapterStart = nullptr;
    if (options.chapter > 0) {
        // Plays the player's taps on the main screen; the run ends a second after the result.
        engine::GameObject& starter = engine::GameObject::Create("ChapterAutoStart");
        engine.world().DontDestroyOnLoad(starter);
        chapterStart = &starter.AddComponent<ChapterAutoStart>();
        chapterStart->chapter = options.chapter;
        chapterStart->onBattleOver = std::move(onBattleOver);
    }
    if (!options.autopilot.empty()) {
        // A stand-in player fights every battle of the run.
        const std::optional<AutopilotProfile> profile = AutopilotProfile::Named(options.autopilot);
        if (!profile) return "--autopilot must be perfect, casual or mash, got \"" + options.autopilot + "\"";
        engine::GameObject& player = engine::GameObject::Create("Autopilot");
        engine.world().DontDestroyOnLoad(player);
        auto& autopilot = player.AddComponent<Autopilot>();
        // Profile and seed are assigned once the component exists, so its constructor can't use
        // them.
        autopilot.profile = *profile;
        autopilot.seed = options.seed;
    }
    return {};
}

}  // namespace flankfist::app
