#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class OffscreenShot;
class World;
}  // namespace engine

namespace flankfist::app {

// The pictures asked for with --screenshot FILE --shot-at SECONDS (both repeatable, paired in
// order). A shot shows the world as it stands at the end of the first frame that reaches its
// time; a shot without a time is taken when the run ends.
class Screenshots {
public:
    struct Shot {
        std::string path;
        double at = -1.0;  // negative: at the end of the run
        bool taken = false;
    };

    // Empty string, or a message for the user when the options do not pair up.
    static std::string Plan(const std::vector<std::string>& paths, const std::vector<double>& times,
                            std::vector<Shot>& out);

    explicit Screenshots(std::vector<Shot> shots);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // After each frame. Returns false with `error` set when a picture could not be written.
    bool AfterFrame(const engine::World& world, std::string& error);
    bool AtEnd(const engine::World& world, std::string& error);

private:
    bool Take(const engine::World& world, Shot& shot, std::string& error);

    std::vector<Shot> _shots;
    std::unique_ptr<engine::OffscreenShot> _camera;
};

}  // namespace flankfist::app
