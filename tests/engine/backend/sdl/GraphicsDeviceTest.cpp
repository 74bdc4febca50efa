/*
 * Tests how ChooseRenderer decides whether software rendering comes first, judging by the files in
 * a device folder. Each case builds its own folder under the temporary directory, passes its path
 * in and checks the choice. The tests are built on Linux only, where devices show up as files.
 */
#include "engine/backend/sdl/GraphicsDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

#if defined(__linux__)

// One folder layout and the choice expected for it; the name also becomes part of the test's name
// and of its folder.
struct DeviceFolder {
    const char* name;
    std::vector<std::string> files;  // made empty under the folder
    bool softwareFirst;

    friend void PrintTo(const DeviceFolder& c, std::ostream* os) { *os << c.name; }
};

class ChooseRendererTest : public ::testing::TestWithParam<DeviceFolder> {};

TEST_P(ChooseRendererTest, StartsWithSoftwareOnlyWithoutAGraphicsDevice) {
    // The process id and case name keep runs that happen side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("flankfist-dev-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& file : GetParam().files) {
        // Files such as dri/card0 need their subfolder first, as opening a stream does not create
        // one.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file).put('\0');
    }
    const RendererChoice choice = ChooseRenderer(root.string());
    EXPECT_EQ(choice.softwareFirst, GetParam().softwareFirst) << choice.why;
    // A reason is expected whichever way the choice goes.
    EXPECT_FALSE(choice.why.empty());
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseRendererTest,
    ::testing::Values(DeviceFolder{"Nothing", {}, true},
                      // A display controller alone (a virtual machine's screen) renders nothing.
                      DeviceFolder{"CardWithoutRenderNode", {"dri/card0"}, true},
                      DeviceFolder{"RenderNode", {"dri/card0", "dri/renderD128"}, false},
                      DeviceFolder{"ProprietaryDriver", {"nvidiactl", "nvidia0"}, false}),
    testsupport::NamedBy(&DeviceFolder::name));

TEST(ChooseRenderer, AMissingDeviceFolderMeansNoGraphicsDevice) {
    EXPECT_TRUE(ChooseRenderer("/nonexistent-device-folder").softwareFirst);
}

#endif

}  // namespace
}  // namespace engine
