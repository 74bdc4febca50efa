#include "bench/support/PlayedFrames.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/flankfist/GameDrawing.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/FrameEvents.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/trace/Trace.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/feedback/EffectManager.h"
#include "game/level/LevelManager.h"
#include "game/progress/GameGlobalData.h"

namespace bench {
namespace {

// Kinds of frame beside the trace's: a stage started or the battle ended in it (a set-up or a
// tear-down, as a spawn is), or no battle was fought in it at all (the result screen).
constexpr unsigned STAGE = 8;
constexpr unsigned NO_BATTLE = 16;
constexpr unsigned KINDS = 5;
constexpr const char* KIND_NAMES[KINDS] = {"spawn", "blow", "removal", "stage", "no-battle"};

// What a frame of a played battle had: the name each set of kinds goes by ("none" for none).
const char* FrameKind(unsigned events) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(1u << KINDS);
        for (unsigned set = 0; set < all.size(); ++set) {
            for (unsigned kind = 0; kind < KINDS; ++kind) {
                if ((set & (1u << kind)) == 0) continue;
                all[set] += (all[set].empty() ? "" : "+") + std::string(KIND_NAMES[kind]);
            }
            if (all[set].empty()) all[set] = "none";
        }
        return all;
    }();
    return names[events & ((1u << KINDS) - 1)].c_str();
}

// Which stage is being fought: a new StageData, or the next stage's number.
struct StageMark {
    const void* stage;
    int number;
    bool operator==(const StageMark&) const = default;
};

StageMark CurrentStage() {
    return {flankfist::LevelManager::Instance().stageData.get(), flankfist::GameGlobalData::CurEnterLevelID};
}

// The hit effect instances alive: a blow asks for one when none is idle, and it is made on a later
// frame, when its template arrives.
std::size_t HitEffects() {
    const flankfist::EffectManager& effects = flankfist::EffectManager::Instance();
    return effects.CountOf(flankfist::AttackEffect1::ORDER) + effects.CountOf(flankfist::AttackEffect2::ORDER);
}

// Steps and draws a battle frame by frame, the hero striking both ways every 15 frames when no
// autopilot fights.
class FramePlayer {
public:
    FramePlayer(CrowdedBattle& battle, PlayedDrawing& drawing) : _battle(battle), _drawing(drawing) {}

    // The heap allocations the frame made.
    long long Play() {
        if (++_frames % 15 == 0 && !_battle.autopiloted()) {
            _battle.keys.pending = (_frames / 15) % 2 == 0 ? engine::InputAction::Left : engine::InputAction::Right;
        }
        engine::Engine& engine = _battle.engine();
        SoftwareTarget& target = _drawing.target;
        const long long asked = flankfist::EnemyManager::Instance().spawnsRequested();
        const StageMark stage = CurrentStage();
        const bool fighting = flankfist::LevelManager::Instance().IsFighting();
        const std::size_t effects = HitEffects();
        const long long before = HeapAllocations();
        engine.Frame();
        _drawing.builder.Build(engine.world(), _drawing.list);
        _drawing.drawer.Draw(_drawing.list, CameraViewOf(engine.world()), target.width, target.height);
        SDL_RenderFlush(target.renderer);
        const long long made = HeapAllocations() - before;
        _spawnAsked = flankfist::EnemyManager::Instance().spawnsRequested() != asked;
        _hitEffectMade = HitEffects() > effects;
        const bool fightingAfter = flankfist::LevelManager::Instance().IsFighting();
        _stageChanged = !(CurrentStage() == stage) || fighting != fightingAfter;
        _noBattle = !fighting && !fightingAfter;
        return made;
    }

    // A foe asked for on the last frame is that frame's spawn too: it comes on stage (and traces
    // its spawn) on a later frame, but the wave's release and the request are made on this one.
    bool spawnAsked() const { return _spawnAsked; }
    // Likewise a hit effect made on the last frame is the blow's that asked for it.
    bool hitEffectMade() const { return _hitEffectMade; }
    // A stage started or the battle ended on the last frame.
    bool stageChanged() const { return _stageChanged; }
    // No battle was fought on the last frame (the chapter is over).
    bool noBattle() const { return _noBattle; }

private:
    CrowdedBattle& _battle;
    PlayedDrawing& _drawing;
    long long _frames = 0;
    bool _spawnAsked = false;
    bool _hitEffectMade = false;
    bool _stageChanged = false;
    bool _noBattle = false;
};

}  // namespace

SoftwareTarget::SoftwareTarget(int w, int h)
    : width(w),
      height(h),
      surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}

SoftwareTarget::~SoftwareTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

engine::CameraView CameraViewOf(const engine::World& world) {
    const engine::Camera* camera = engine::Camera::Main(world);
    return camera ? camera->view() : engine::CameraView{};
}

PlayedDrawing::PlayedDrawing(int w, int h) : target(w, h), drawer(target.renderer, flankfist::app::GameDrawing()) {}

void PlayUncounted(CrowdedBattle& battle, PlayedDrawing& drawing, int frames) {
    FramePlayer player(battle, drawing);
    for (int i = 0; i < frames; ++i) player.Play();
}

void PlayAndCountAllocations(benchmark::State& state, CrowdedBattle& battle) {
    PlayedDrawing drawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    PlayAndCountAllocations(state, battle, drawing);
}

void PlayAndCountAllocations(benchmark::State& state, CrowdedBattle& battle, PlayedDrawing& drawing) {
    const auto events = std::make_shared<FrameEvents>();
    engine::trace::SetSink(events);
    FramePlayer player(battle, drawing);
    for (int i = 0; i < PLAYED_WARM_UP_FRAMES; ++i) player.Play();
    events->Take();
    FrameKind(0);  // its names are made on first use: not inside the first counted frame

    AllocationSites sites(1 << 15);
    struct Count {
        long long frames = 0;
        long long allocations = 0;
        long long allocating = 0;  // frames that allocated at all
    };
    Count quiet;
    Count with[KINDS];  // a frame may count in more than one
    engine::DrawRoom peak;  // the most the draw list held in one frame
    for (auto _ : state) {
        const long long made = player.Play();
        peak.items = std::max(peak.items, drawing.list.size());
        peak.vertices = std::max(peak.vertices, drawing.list.vertexCount());
        const unsigned had = events->Take() | (player.spawnAsked() ? FrameEvents::SPAWN : 0u) |
                             (player.hitEffectMade() ? FrameEvents::BLOW : 0u) | (player.stageChanged() ? STAGE : 0u) |
                             (player.noBattle() ? NO_BATTLE : 0u);
        sites.Close(FrameKind(had));
        const auto add = [made](Count& count) {
            ++count.frames;
            count.allocations += made;
            count.allocating += made > 0 ? 1 : 0;
        };
        if (had == 0) add(quiet);
        for (unsigned kind = 0; kind < KINDS; ++kind) {
            if ((had & (1u << kind)) != 0) add(with[kind]);
        }
    }
    engine::trace::SetSink(nullptr);
    std::string summary;
    const auto put = [&](const std::string& name, const Count& count) {
        const double perFrame =
            count.frames > 0 ? static_cast<double>(count.allocations) / static_cast<double>(count.frames) : 0.0;
        state.counters[name + "_frames"] = static_cast<double>(count.frames);
        state.counters[name + "_allocs_per_frame"] = perFrame;
        char line[160];
        std::snprintf(line, sizeof line, "  %-9s %5lld frames, %5lld of them allocating, %8.2f allocations a frame\n",
                      name.c_str(), count.frames, count.allocating, perFrame);
        summary += line;
    };
    put("quiet", quiet);
    for (unsigned kind = 0; kind < KINDS; ++kind) put(KIND_NAMES[kind], with[kind]);
    std::fprintf(stderr, "played frames by what they had (a frame may have more than one):\n%s", summary.c_str());
    const engine::DrawRoom room = drawing.list.capacity();
    std::fprintf(stderr, "draw list: at most %zu items and %zu vertices in a frame, room for %zu and %zu\n", peak.items,
                 peak.vertices, room.items, room.vertices);
    if (std::getenv("FLANKFIST_ALLOCATION_SITES") != nullptr) std::fputs(sites.Report(20).c_str(), stderr);
    const flankfist::Player* hero = flankfist::PlayerManager::Instance().CurPlayer();
    if (hero == nullptr || !hero->active()) {
        state.SkipWithError("the hero fell during the measurement: what came after was no battle (shorten it)");
    } else if (quiet.allocations > 0) {
        std::fprintf(stderr, "battle frames without a spawn, blow, removal or stage change allocated:\n%s",
                     sites.Report().c_str());
        state.SkipWithError(("battle frames without a spawn, blow, removal or stage change allocated on the heap: " +
                             std::to_string(quiet.allocations) + " times in " + std::to_string(quiet.frames) +
                             " frames")
                                .c_str());
    }
    state.counters["allocs_without_site"] = static_cast<double>(sites.dropped());
}

}  // namespace bench
