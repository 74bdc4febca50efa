#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/fsm/FsmBase.h"
#include "game/fsm/IFsmManager.h"

namespace Vextor::Framework::Fsm {

// The one registry of the game's machines: it owns them and ticks them once per frame.
//
// Re-entrancy: a state may create or destroy machines (its own included) from any hook. The tick
// walks a snapshot of the machines taken at its start, so a machine created during the pass is
// first ticked on the next frame, and one destroyed during the pass is skipped. A destroyed
// machine leaves the registry at once but is only freed at the start or end of an outermost
// Update, when none of its code can be on the stack; until then its hooks can still return safely.
//
// The snapshot is cut into runs of neighbouring machines of one owner type, each ticked by its
// type's own loop, so a machine's tick makes one virtual call (its state's OnUpdate). The
// steady-state tick allocates nothing: the snapshot and its runs reuse their scratch lists.
//
// Destroying the registry frees the machines without running their hooks; call Shutdown() first
// when the hooks must run.
class FsmManager final : public IFsmManager {
public:
    FsmManager() = default;
    ~FsmManager() override;
    FsmManager(const FsmManager&) = delete;
    FsmManager& operator=(const FsmManager&) = delete;

    using IFsmManager::CreateFsm;
    using IFsmManager::GetFsm;

    int count() const override;
    bool HasFsm(std::string_view key) const override;
    FsmBase* GetFsm(std::type_index ownerType, std::string_view key) const override;
    std::vector<FsmBase*> GetAllFsms() const override;
    void GetAllFsms(std::vector<FsmBase*>& results) const override;

    // The machine leaves the registry before its shutdown hooks run, so those hooks may register a
    // replacement under the same key, and a nested DestroyFsm of the same key returns false.
    bool DestroyFsm(std::string_view key) override;

    // Called from the frame loop, never from inside a state's hook. While paused nothing is
    // ticked and no state time accumulates.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Pause() override;
    void OnResume() override;
    bool isPaused() const override;

    // Shuts every machine down (in creation order) and empties the registry. Machines that the
    // shutdown hooks create stay registered.
    void Shutdown() override;

    // Changes whenever a machine joins or leaves this registry, and never repeats within the
    // process, not even across registries: a holder of a machine that saw the same registry at the
    // same version knows the machine is still the one registered, without a lookup.
    std::uint64_t version() const { return _version; }

private:
    bool AddFsm(std::unique_ptr<FsmBase> fsm) override;
    void FreeDestroyed();

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, std::unique_ptr<FsmBase>, KeyHash, std::equal_to<>> _fsms;
    std::vector<FsmBase*> _creationOrder;  // the live machines of _fsms, oldest first
    // A stretch of the snapshot, up to `end`, holding machines of one owner type.
    struct Run {
        FsmBase::TickRun tick;
        std::size_t end;
    };
    void TakeSnapshot();
    // The set of machines changed: the snapshot is stale and the version moves on.
    void MarkChanged();

    static inline std::uint64_t _lastVersion = 0;
    std::uint64_t _version = ++_lastVersion;

    std::vector<FsmBase*> _tempFsms;       // the tick's snapshot, taken again only after a change
    std::vector<Run> _runs;                // _tempFsms cut by owner type, in order
    bool _orderChanged = false;            // _creationOrder changed since the snapshot was taken
    std::vector<std::unique_ptr<FsmBase>> _destroyed;  // shut down, waiting to be freed
    std::vector<std::unique_ptr<FsmBase>> _freeing;    // swap partner of _destroyed while freeing
    int _updateDepth = 0;
    bool _isPause = false;
};

}  // namespace Vextor::Framework::Fsm
