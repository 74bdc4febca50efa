/*
 * Pairs picture paths with times, then captures each picture once as the run goes by. Plan builds
 * the list, AfterFrame takes the shots that have come due, and AtEnd takes whatever is left.
 */
#include "app/flankfist/Screenshots.h"

#include "app/flankfist/GameDrawing.h"
#include "engine/backend/sdl/OffscreenShot.h"
#include "engine/core/Surface.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"

namespace flankfist::app {

std::string Screenshots::Plan(const std::vector<std::string>& paths, const std::vector<double>& times,
                              std::vector<Shot>& out) {
    if (times.size() > paths.size()) {
        return "--shot-at was given " + std::to_string(times.size()) + " times for " +
               std::to_string(paths.size()) + " --screenshot file(s)";
    }
    if (!times.empty() && times.size() != paths.size()) {
        return "give one --shot-at per --screenshot (or none, for shots at the end of the run)";
    }
    out.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const double at = times.empty() ? -1.0 : times[i];
        // Written as a negation so that NaN is refused as well. Negative times can't be let in,
        // since -1 marks a shot for the end of the run.
        if (!times.empty() && !(at >= 0.0)) {
            return "--shot-at must be a time in seconds from the start, got " + std::to_string(at);
        }
        out.push_back({paths[i], at, false});
    }
    return {};
}

Screenshots::Screenshots(std::vector<Shot> shots) : _shots(std::move(shots)) {}
Screenshots::~Screenshots() = default;

bool Screenshots::AfterFrame(const engine::World& world, std::string& error) {
    const engine::TimeState& time = world.time();
    const double frameEnd = time.time + time.deltaTime;
    for (Shot& shot : _shots) {
        // The small allowance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999,
        // which must still count as reaching 1.0.
        if (!shot.taken && shot.at >= 0.0 && frameEnd + 1e-9 >= shot.at && !Take(world, shot, error)) {
            return false;
        }
    }
    return true;
}

bool Screenshots::AtEnd(const engine::World& world, std::string& error) {
    for (Shot& shot : _shots) {
        // This includes timed shots whose moment the run never reached.
        if (!shot.taken && !Take(world, shot, error)) {
            return false;
        }
    }
    return true;
}

bool Screenshots::Take(const engine::World& world, Shot& shot, std::string& error) {
    // Marked before the capture, so a shot that fails is not tried again.
    shot.taken = true;
    if (!_camera) {
        // Created at the first shot, so a run that takes none never sets up offscreen drawing.
        _camera = std::make_unique<engine::OffscreenShot>(GameDrawing());
    }
    engine::DrawList frame;
    engine::BuildDrawList(world, frame);
    const engine::Camera* camera = engine::Camera::Main(world);
    const engine::CameraView view = camera ? camera->view() : engine::CameraView{};
    return _camera->Capture(frame, view, engine::SURFACE_WIDTH, engine::SURFACE_HEIGHT, shot.path, error);
}

}  // namespace flankfist::app
