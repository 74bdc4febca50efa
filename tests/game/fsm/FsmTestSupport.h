#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/fsm/FsmState.h"
#include "game/fsm/IFsm.h"
#include "tests/support/LogCapture.h"

// Shared by the machine and registry tests: an owner that collects a log of hooks, states that
// write every hook into it, and a capture of the engine's log lines.
namespace Vextor::Framework::Fsm::testing {

struct Owner {
    std::vector<std::string> hooks;
};

// Writes "<Tag>.<hook>" into the owner's log, then runs the test's action for that hook, if any.
class RecordingState : public FsmState<Owner> {
public:
    std::function<void(IFsm<Owner>&)> onInit;
    std::function<void(IFsm<Owner>&)> onEnter;
    std::function<void(IFsm<Owner>&, float)> onUpdate;
    std::function<void(IFsm<Owner>&, bool)> onLeave;
    std::function<void(IFsm<Owner>&)> onDestroy;

protected:
    virtual std::string_view tag() const = 0;

    void OnInit(IFsm<Owner>& fsm) override {
        Record(fsm.owner(), "OnInit");
        Run(onInit, fsm);
    }
    void OnEnter(IFsm<Owner>& fsm) override {
        Record(fsm.owner(), "OnEnter(fsm)");
        Run(onEnter, fsm);
    }
    void OnEnter(Owner& owner) override { Record(owner, "OnEnter(owner)"); }
    void OnUpdate(IFsm<Owner>& fsm, float elapseSeconds, float /*realElapseSeconds*/) override {
        Record(fsm.owner(), "OnUpdate");
        if (onUpdate) {
            onUpdate(fsm, elapseSeconds);
        }
    }
    void OnLeave(IFsm<Owner>& fsm, bool isShutdown) override {
        Record(fsm.owner(), isShutdown ? "OnLeave(shutdown)" : "OnLeave");
        if (onLeave) {
            onLeave(fsm, isShutdown);
        }
    }
    void OnDestroy(IFsm<Owner>& fsm) override {
        Record(fsm.owner(), "OnDestroy");
        Run(onDestroy, fsm);
        FsmState<Owner>::OnDestroy(fsm);
    }

private:
    void Record(Owner& owner, std::string_view hook) const {
        owner.hooks.push_back(std::string(tag()) + "." + std::string(hook));
    }
    static void Run(const std::function<void(IFsm<Owner>&)>& action, IFsm<Owner>& fsm) {
        if (action) {
            action(fsm);
        }
    }
};

// The switching helper of a state, reachable from a test action.
class Switching : public RecordingState {
public:
    template <typename TState>
    bool SwitchTo(IFsm<Owner>& fsm, std::string_view key) {
        return ChangeState<TState>(fsm, key);
    }
};

class Idle final : public Switching {
    std::string_view tag() const override { return "Idle"; }
};
class Walk final : public Switching {
    std::string_view tag() const override { return "Walk"; }
};
class Strike final : public Switching {
    std::string_view tag() const override { return "Strike"; }
};

using LogCapture = testsupport::LogCapture;

// A state from another file whose class is also named "(anonymous namespace)::Twin".
std::unique_ptr<FsmState<Owner>> MakeOtherFilesTwin();

}  // namespace Vextor::Framework::Fsm::testing
