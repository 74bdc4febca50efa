/*
 * Decides between the software and accelerated renderer by looking for device files on Linux, and
 * answers accelerated elsewhere.
 */
#include "engine/backend/sdl/GraphicsDevice.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

[[maybe_unused]] bool HasRenderNode(const std::filesystem::path& dri) {
    std::error_code error;
    // With the error code nothing throws: a missing or unreadable folder ends the loop and counts
    // as no node. "renderD128" matches by its prefix, "card0" does not.
    for (std::filesystem::directory_iterator it(dri, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

RendererChoice ChooseRenderer([[maybe_unused]] const std::string& devices) {
#if defined(__linux__)
    const std::filesystem::path root(devices);
    std::error_code error;
    if (HasRenderNode(root / "dri") || std::filesystem::exists(root / "nvidiactl", error)) {
        return {false, "a graphics device is there"};
    }
    return {true, "no graphics device in " + devices + " (no dri/renderD*, no nvidiactl)"};
#else
    return {false, "accelerated first on this system"};
#endif
}

}  // namespace engine
