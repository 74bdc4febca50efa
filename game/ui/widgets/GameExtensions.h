#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
}  // namespace engine

namespace flankfist {

class ButtonWarp;

// Button and graphic helpers shared by the screens. Main thread only.
struct GameExtensions {
    // On each click: run `action` (when set), then play `clipName` through the audio manager.
    static void AddListenerWithSound(engine::Button& button, std::function<void()> action, std::string clipName);
    // The same on the wrapper's button; a wrapper without one is logged and skipped.
    static void AddListenerWithSound(ButtonWarp& button, std::function<void()> action, std::string clipName);

    // Every graphic under `root` (itself and inactive objects included): normal, or drawn with
    // the grey material.
    static void SetGraphicGray(engine::GameObject& root, bool isNormal);
    static void SetImageGray(engine::Image& image, bool isNormal);
    static void SetRawImageGray(engine::RawImage& rawImage, bool isNormal);
};

}  // namespace flankfist
