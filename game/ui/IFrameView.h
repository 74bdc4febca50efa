#pragma once

#include <functional>

namespace flankfist {

// What the view manager asks of a screen. A callback may be empty.
class IFrameView {
public:
    using ViewCallback = std::function<void()>;

    virtual ~IFrameView() = default;

    virtual void OnInit() = 0;
    virtual void OnLoad(ViewCallback callback) = 0;
    virtual void OnShow(ViewCallback callback) = 0;
    virtual void OnHide(ViewCallback callback) = 0;
    virtual void OnDestory() = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

}  // namespace flankfist
