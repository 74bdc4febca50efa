#include "game/fsm/FsmManager.h"

#include <utility>

#include "game/base/MrgLog.h"

namespace Vextor::Framework::Fsm {

FsmManager::~FsmManager() = default;

int FsmManager::count() const { return static_cast<int>(_fsms.size()); }

bool FsmManager::HasFsm(std::string_view key) const { return _fsms.find(key) != _fsms.end(); }

FsmBase* FsmManager::GetFsm(std::type_index /*ownerType*/, std::string_view key) const {
    const auto found = _fsms.find(key);
    return found != _fsms.end() ? found->second.get() : nullptr;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const { return _creationOrder; }

void FsmManager::GetAllFsms(std::vector<FsmBase*>& results) const {
    results.assign(_creationOrder.begin(), _creationOrder.end());
}

bool FsmManager::AddFsm(std::unique_ptr<FsmBase> fsm) {
    const auto [slot, added] = _fsms.try_emplace(fsm->key());
    if (!added) {
        flankfist::MrgLog::LogError("FSM \"", fsm->key(),
                                    "\": not registered, the key was taken while its states were initialising");
        FsmBase& dropped = *fsm;
        _destroyed.push_back(std::move(fsm));
        dropped.Shutdown();
        return false;
    }
    _creationOrder.push_back(fsm.get());
    MarkChanged();
    slot->second = std::move(fsm);
    return true;
}

bool FsmManager::DestroyFsm(std::string_view key) {
    const auto found = _fsms.find(key);
    if (found == _fsms.end()) {
        return false;
    }
    FsmBase& fsm = *found->second;
    _destroyed.push_back(std::move(found->second));
    _fsms.erase(found);
    std::erase(_creationOrder, &fsm);
    MarkChanged();
    fsm.Shutdown();
    return true;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (_updateDepth == 0) {
        FreeDestroyed();
    }
    if (_isPause) {
        return;
    }
    // Every change to the order marks it, so a snapshot never holds a machine freed above. Never
    // retaken under a pass still walking it (an Update from inside a hook, which the frame loop
    // never makes, ticks the pass's snapshot).
    if (_orderChanged && _updateDepth == 0) {
        TakeSnapshot();
    }
    ++_updateDepth;
    // The snapshot and its runs hold still for the whole pass (see Shutdown).
    const FsmBase::TickStep step{elapseSeconds, realElapseSeconds};
    std::size_t begin = 0;
    for (const Run& run : _runs) {
        run.tick(_tempFsms.data() + begin, run.end - begin, step);
        begin = run.end;
    }
    --_updateDepth;
    if (_updateDepth == 0) {
        FreeDestroyed();
    }
}

void FsmManager::TakeSnapshot() {
    _tempFsms.assign(_creationOrder.begin(), _creationOrder.end());
    _runs.clear();
    for (std::size_t i = 0; i < _tempFsms.size(); ++i) {
        const FsmBase::TickRun tick = _tempFsms[i]->_tickRun;
        if (_runs.empty() || _runs.back().tick != tick) {
            _runs.push_back(Run{tick, i + 1});
        } else {
            _runs.back().end = i + 1;
        }
    }
    _orderChanged = false;
}

void FsmManager::MarkChanged() {
    _orderChanged = true;
    _version = ++_lastVersion;
}

void FsmManager::Pause() { _isPause = true; }

void FsmManager::OnResume() { _isPause = false; }

bool FsmManager::isPaused() const { return _isPause; }

void FsmManager::Shutdown() {
    // Take every machine out first: the hooks below may create or destroy machines.
    std::vector<FsmBase*> closing = std::move(_creationOrder);
    _creationOrder.clear();
    for (FsmBase* fsm : closing) {
        const auto found = _fsms.find(fsm->key());
        _destroyed.push_back(std::move(found->second));
        _fsms.erase(found);
    }
    // Under a pass the snapshot stays: every machine in it is shut down, so the rest of the pass
    // skips them, and they are freed only once the pass is over.
    if (_updateDepth == 0) {
        _tempFsms.clear();
        _runs.clear();
    }
    MarkChanged();
    for (FsmBase* fsm : closing) {
        fsm->Shutdown();
    }
}

void FsmManager::FreeDestroyed() {
    if (_destroyed.empty()) {
        return;
    }
    // A state's destructor may still destroy another machine; that one lands in _destroyed and
    // waits for the next round instead of growing the list being freed.
    std::swap(_destroyed, _freeing);
    _freeing.clear();
}

}  // namespace Vextor::Framework::Fsm
