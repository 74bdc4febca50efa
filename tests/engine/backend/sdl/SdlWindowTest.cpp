#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/GraphicsDevice.h"
#include "engine/backend/sdl/SdlDevices.h"
#include "engine/core/DisplayMode.h"
#include "engine/core/Rumble.h"
#include "engine/core/Surface.h"
#include "engine/script/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

std::string Text(const std::vector<DeviceLine>& lines) {
    std::string text;
    for (const DeviceLine& line : lines) {
        text += line.command;
        for (const std::string& arg : line.args) text += " " + arg;
        text += "; ";
    }
    return text;
}

// A window under SDL's offscreen video driver (no display needed): 540 × 480 window coordinates,
// so the 9:16 surface is 270 × 480 in the middle, with bars of 135 on each side.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = 540;
        settings.height = 480;
        std::string error;
        window = SdlWindow::Open(settings, error);
        ASSERT_NE(window, nullptr) << error;
        devices = std::make_unique<SdlDevices>(*window);
        std::vector<DeviceLine> startup;
        devices->Pump(startup);  // what SDL says of a new window
    }
    void TearDown() override {
        devices.reset();
        window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }

    std::string Pushed(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        std::vector<DeviceLine> lines;
        devices->Pump(lines);
        return Text(lines);
    }
    static SDL_Event Key(SDL_Keycode key, int repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // A virtual game controller with every button and axis, for SDL to open as a real pad.
    static SDL_VirtualJoystickDesc VirtualPad(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        return desc;
    }
    static SDL_Event Pad(Uint32 type, SDL_GameControllerButton button, SDL_JoystickID pad) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.which = pad;
        return e;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlDevices> devices;
};

TEST_F(SdlWindowTest, DrawsTheDrawListIntoTheLetterboxBetweenDarkBars) {
    const Letterbox box = window->letterbox();
    ASSERT_EQ(box.width(), 270);
    ASSERT_EQ(box.height(), 480);
    EXPECT_EQ(box.x(), 135);
    // A red square in the middle of the stage on a green background.
    DrawList list;
    list.Add(DrawItem::Kind::Triangles, 0);
    for (const Vec2 p : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        list.AddVertex({p, Color{1, 0, 0, 1}, {}});
    }
    CameraView camera;
    camera.orthographicSize = 5.0f;
    camera.background = Color{0, 1, 0, 1};
    window->Draw(list, camera);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = window->ReadBack(width, height);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height);
    ASSERT_EQ(width, 540);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(270, 240), 0xFF0000u) << "the square, in the middle";
    EXPECT_EQ(at(150, 20), 0x00FF00u) << "the stage's background, inside the letterbox";
    const std::uint32_t bar = at(20, 240);
    EXPECT_EQ(bar, at(520, 240)) << "both bars alike";
    EXPECT_LT((bar >> 16) & 0xFF, 32u) << "and dark";
    EXPECT_LT(bar & 0xFF, 32u);
    window->Present();
}

TEST_F(SdlWindowTest, KeysArePressesByNameAndTheirRepeatsAreNot) {
    EXPECT_EQ(Pushed({Key(SDLK_LEFT), Key(SDLK_LEFT, 1), Key(SDLK_p), Key(SDLK_LSHIFT), Key(SDLK_RETURN)}),
              "key Left; key P; key Left Shift; key Return; ");
    EXPECT_EQ(Pushed({Key(SDLK_F11)}), "") << "F11 switches fullscreen";
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(Pushed({Key(SDLK_RETURN, 0, KMOD_LALT)}), "") << "and so does Alt+Enter";
    EXPECT_FALSE(window->fullscreen());
}

// The click lands through the letterbox on the button drawn there, and not on its neighbour.
TEST_F(SdlWindowTest, AMouseClickReachesTheButtonUnderItThroughTheLetterbox) {
    EXPECT_EQ(Pushed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 240)}), "") << "a press on a bar is no press";

    uitest::UiTestWorld ui;
    int left = 0;
    int right = 0;
    auto button = [&](const char* name, float x, int& clicks) {
        GameObject& o = ui.Box(name, nullptr, x, 860, 400, 200).gameObject();
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    };
    button("Left", 100, left);
    button("Right", 580, right);
    // Window x 135 + 270 * 780 / 1080 lies over the right button's middle (surface x 780).
    const std::string lines = Pushed({Mouse(SDL_MOUSEBUTTONDOWN, 330, 240), Mouse(SDL_MOUSEBUTTONUP, 330, 240)});
    EXPECT_EQ(lines, "pointer down 780 960; pointer up 780 960; ");
    const ScriptCommands commands = ScriptCommands::WithEngineCommands();
    ui.Frame([&](InputState& input) {
        AppSignals signals;
        ScriptCommands::Context context{input, signals};
        for (const char* line : {"down 780 960", "up 780 960"}) {
            ScriptLine script;
            script.command = "pointer";
            std::istringstream words(line);
            for (std::string word; words >> word;) script.args.push_back(word);
            ASSERT_EQ(commands.Run(script, context), "");
        }
    });
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
}

// The wheel is said at the mouse's pixel through the letterbox, away from the player positive
// whichever way the system turns it; over a bar, sideways, or from a touch screen it is nothing.
TEST_F(SdlWindowTest, TheMouseWheelIsSaidAtThePointersPixel) {
    const auto wheel = [](int x, int y, int notchesY, int notchesX = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL,
                          Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.x = notchesX;
        e.wheel.y = notchesY;
        e.wheel.direction = direction;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        return e;
    };
    EXPECT_EQ(Pushed({wheel(330, 240, -1), wheel(137, 2, 3), wheel(330, 240, 2, 0, SDL_MOUSEWHEEL_FLIPPED)}),
              "wheel 780 960 -1; wheel 8 8 3; wheel 780 960 -2; ");
    EXPECT_EQ(Pushed({wheel(10, 240, -1), wheel(330, 240, 0, 2), wheel(330, 240, 1, 0, SDL_MOUSEWHEEL_NORMAL,
                                                                      SDL_TOUCH_MOUSEID)}),
              "");
}

TEST_F(SdlWindowTest, GamepadButtonsArePressesAndUnpluggingThePadInUseIsSaid) {
    EXPECT_EQ(Pushed({Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 7),
                      Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, 7),
                      Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 7),
                      Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START, 7)}),
              "pad a; pad dpleft; pad start; ");
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.which = 7;
    std::vector<SDL_Event> pushes;
    for (const Sint16 value : {-4000, -20000, -30000, -2000, 25000}) {
        stick.caxis.value = value;
        pushes.push_back(stick);
    }
    EXPECT_EQ(Pushed(pushes), "pad leftx-; pad leftx+; ") << "one press per push past the dead zone";
    SDL_Event other{};
    other.type = SDL_CONTROLLERDEVICEREMOVED;
    other.cdevice.which = 3;
    EXPECT_EQ(Pushed({other}), "") << "another pad going away is nothing";
    SDL_Event gone = other;
    gone.cdevice.which = 7;
    EXPECT_EQ(Pushed({gone}), "pad-lost; ");
}

TEST_F(SdlWindowTest, LeavingTheWindowPausesTheApplicationAndComingBackResumesIt) {
    EXPECT_EQ(Pushed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}), "pause-app; ");
    EXPECT_TRUE(devices->appPaused());
    EXPECT_EQ(Pushed({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}), "") << "already away";
    EXPECT_EQ(Pushed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}), "") << "still minimised";
    EXPECT_EQ(Pushed({WindowEvent(SDL_WINDOWEVENT_RESTORED)}), "resume-app; ");
    EXPECT_FALSE(devices->appPaused());
    EXPECT_EQ(Pushed({WindowEvent(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}}), "quit; ") << "one quit for both";
}

TEST_F(SdlWindowTest, AnyWindowShapeKeepsItsBarsAndSurvivesFullscreenSwitches) {
    for (int i = 0; i < 100; ++i) window->ToggleFullscreen();
    EXPECT_FALSE(window->fullscreen());
    const Letterbox tiny(1, 1, 1, 1);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    const Letterbox gone(0, 0, 0, 0);
    EXPECT_EQ(gone.width(), 0);
    EXPECT_FALSE(gone.ToSurface({0, 0}, true).has_value());
    const Letterbox wide(1920, 1080, 960, 540);  // HiDPI: two drawable pixels per window unit
    EXPECT_EQ(wide.width(), 608);
    EXPECT_EQ(wide.x(), (1920 - 608) / 2);
    const std::optional<Vec2> middle = wide.ToSurface({480, 270}, false);
    ASSERT_TRUE(middle.has_value());
    EXPECT_NEAR(middle->x, SURFACE_WIDTH / 2.0f, 2.0f);
    EXPECT_NEAR(middle->y, SURFACE_HEIGHT / 2.0f, 2.0f);
    EXPECT_FALSE(wide.ToSurface({10, 270}, false).has_value()) << "on the bar";
    EXPECT_EQ(wide.ToSurface({10, 270}, true)->x, 0.0f) << "kept to the edge while held";
}

// The settings screen and the window's own keys change one window mode, applied at once.
TEST_F(SdlWindowTest, F11AltEnterAndTheSettingsSwitchOneWindowMode) {
    std::vector<bool> heard;
    display::SetFullscreenObserver([&](bool mode) { heard.push_back(mode); });
    display::SetFullscreen(true);
    EXPECT_TRUE(window->fullscreen()) << "applied at once";
    EXPECT_EQ(Pushed({Key(SDLK_F11)}), "") << "F11 is no press";
    EXPECT_FALSE(window->fullscreen());
    EXPECT_FALSE(display::IsFullscreen());
    EXPECT_EQ(Pushed({Key(SDLK_RETURN, 0, KMOD_LALT)}), "");
    EXPECT_TRUE(window->fullscreen());
    EXPECT_TRUE(display::IsFullscreen());
    display::SetFullscreen(false);
    display::SetFullscreenObserver(nullptr);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false})) << "the setting hears every change";
}

// Rumble reaches the pad itself: a virtual game controller records what SDL hands its motors.
struct RecordedMotors {
    std::vector<std::pair<Uint16, Uint16>> levels;
};

TEST_F(SdlWindowTest, RumblePulsesReachThePadInUseSegmentBySegment) {
    RecordedMotors motors;
    SDL_VirtualJoystickDesc desc = VirtualPad("recording pad");
    desc.userdata = &motors;
    desc.Rumble = [](void* user, Uint16 low, Uint16 high) {
        static_cast<RecordedMotors*>(user)->levels.emplace_back(low, high);
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    std::vector<DeviceLine> lines;
    devices->Pump(lines);  // the pad is plugged in

    rumble::Play({{40, 1.0f}, {20, 0.0f}, {40, 0.5f}});
    ASSERT_EQ(motors.levels.size(), 1u) << "the first segment starts at once";
    EXPECT_EQ(motors.levels[0], std::make_pair(Uint16{0xFFFF}, Uint16{0xFFFF}));
    SDL_Delay(45);
    devices->Pump(lines);
    SDL_Delay(25);
    devices->Pump(lines);
    ASSERT_GE(motors.levels.size(), 3u);
    EXPECT_EQ(motors.levels[1], std::make_pair(Uint16{0}, Uint16{0})) << "the pause between";
    EXPECT_EQ(motors.levels[2], std::make_pair(Uint16{0x7FFF}, Uint16{0x7FFF})) << "half strength";
    SDL_JoystickDetachVirtual(index);
}

// A virtual game controller whose left stick the test moves: SDL turns it into axis events as a
// real pad's. The offscreen window never has the focus, and SDL drops a pad's moves for a window
// without it unless told otherwise.
TEST_F(SdlWindowTest, TheLeftStickStepsTheFocusUpAndDownOncePerPush) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const SDL_VirtualJoystickDesc desc = VirtualPad("stick pad");
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    std::vector<DeviceLine> plugged;
    devices->Pump(plugged);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    const auto moved = [&](int axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(stick, axis, value);
        std::vector<DeviceLine> lines;
        devices->Pump(lines);
        return Text(lines);
    };
    constexpr int X = SDL_CONTROLLER_AXIS_LEFTX;
    constexpr int Y = SDL_CONTROLLER_AXIS_LEFTY;
    const struct {
        int axis;
        Sint16 value;
        const char* said;
        const char* why;
    } steps[] = {
        {Y, -5000, "", "inside the dead zone"},
        {Y, -30000, "pad lefty-; ", "pushed up"},
        {Y, -32000, "", "held up: one step per push"},
        {Y, -12000, "", "eased off but not back in the middle"},
        {Y, -30000, "", "so pushing again is the same push"},
        {Y, 0, "", "back in the middle"},
        {Y, -30000, "pad lefty-; ", "a second push up"},
        {Y, 30000, "pad lefty+; ", "straight across to down"},
        {X, 30000, "pad leftx+; ", "sideways counts on its own"},
        {Y, 31000, "", "down still held while pushed sideways"},
    };
    for (const auto& step : steps) EXPECT_EQ(moved(step.axis, step.value), step.said) << step.why;
    SDL_JoystickDetachVirtual(index);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}

// Whether a GL driver (the dispatch library, EGL, or the software rasteriser's code) is loaded.
bool GlDriverLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            for (const char* part : {"libGL.", "libGLX", "libEGL", "libLLVM", "_dri.so"}) {
                if (name.find(part) != std::string::npos) *static_cast<bool*>(out) = true;
            }
            return 0;
        },
        &found);
    return found;
}

// Opens a `width` x `height` window under the offscreen driver, draws and presents a frame, and
// says whether its renderer was the software one and whether a GL driver got loaded on the way.
struct OpenedWith {
    std::string renderer;
    bool glLoaded = false;
};
OpenedWith OpenAndDraw(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    OpenedWith opened;
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    std::string error;
    if (std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error)) {
        window->Draw(DrawList{}, CameraView{});
        window->Present();
        opened = {window->rendererName(), GlDriverLoaded()};
    } else {
        ADD_FAILURE() << error;
    }
    ::unsetenv("SDL_VIDEODRIVER");
    return opened;
}

// Regression: the software renderer presented through a texture of a hidden accelerated renderer,
// which loaded the GL driver and its software rasteriser (some sixty megabytes) all the same.
TEST(SdlWindowRenderer, WithoutAGraphicsDeviceTheSoftwareRendererDrawsAndNoGlDriverIsLoaded) {
    const RendererChoice choice = ChooseRenderer(90L * 160);
    if (!choice.softwareFirst) GTEST_SKIP() << "this machine has a graphics device: " << choice.why;
    if (GlDriverLoaded()) GTEST_SKIP() << "a GL driver was loaded before the window opened";
    testsupport::LogCapture log;
    const OpenedWith opened = OpenAndDraw(90, 160);
    EXPECT_EQ(opened.renderer, "software");
    EXPECT_FALSE(opened.glLoaded);
    EXPECT_TRUE(log.Has(log::Level::Info, "window: software renderer") && log.Has(log::Level::Info, choice.why))
        << (log.lines.empty() ? "" : log.lines.front().text);
}

// The player's SDL_RENDER_DRIVER wins over the choice, and a software renderer asked for so loads
// no GL driver either, whatever the window's size.
TEST(SdlWindowRenderer, ASoftwareRendererAskedForByNameLoadsNoGlDriver) {
    if (GlDriverLoaded()) GTEST_SKIP() << "a GL driver was loaded before the window opened";
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    const OpenedWith opened = OpenAndDraw(1080, 1920);
    ::unsetenv("SDL_RENDER_DRIVER");
    EXPECT_EQ(opened.renderer, "software");
    EXPECT_FALSE(opened.glLoaded);
}

}  // namespace
}  // namespace engine
