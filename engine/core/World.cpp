/*
 * Runs the life of objects and their components, from creation through Awake, OnEnable, Start and
 * the update passes to destruction and scene changes. Register numbers a component and activates
 * it, which lists it for the passes under that number. Destruction through MarkForDestroy and
 * loading through LoadScene are only queued; EndFrame carries them out, then drops stale pass
 * entries. Several lists hold plain component pointers, so DestroyNow clears those before it frees
 * an object.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {
// Worlds nest: the newest is current and Time reads its timing, until the destructor hands both
// back to the one before.
World::World() : _previous(s_current) {
    SceneChanged();
    s_current = this;
    Time::s_state = &_time;
}

World::~World() {
    // Tear down like a scene unload: every live component hears OnDisable and OnDestroy.
    while (!_roots.empty()) {
        // The last root is looked up afresh each round, because the hooks run here may add or
        // remove roots.
        DestroyNow(*_roots.back());
    }
    // Handed back only after the teardown, so the hooks above still see this world and its Time.
    s_current = _previous;
    Time::s_state = _previous ? &_previous->_time : nullptr;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    // Stays valid as the owning list grows: the list moves its pointers, not the object.
    GameObject& ref = *owned;
    SceneChanged();
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    return ref;
}

void World::Register(Component& component) {
    // Numbered before Activate, which files the component in the passes under this order.
    component._order = _nextOrder++;
    _components.push_back(&component);
    SceneChanged();
    Activate(component);
}

// May be called again for a live component: Awake runs once in its life, OnEnable only on the
// change to live. On an inactive object neither runs yet.
void World::Activate(Component& c) {
    if (c.IsDestroyed() || !c._owner->activeInHierarchy()) {
        return;
    }
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed the component or deactivated its object, so everything
    // is asked again.
    if (c._enabled && !c.IsLive() && !c.IsDestroyed() && c._owner->activeInHierarchy()) {
        // Live before OnEnable runs, so that a Deactivate from inside it takes effect and calls
        // OnDisable.
        c.SetPhase(Component::PHASE_LIVE, true);
        SceneChanged();
        ListForUpdates(c);
        ListForLateUpdates(c);
        c.OnEnable();
    }
}

void World::Deactivate(Component& c) {
    if (c.IsLive()) {
        c.SetPhase(Component::PHASE_LIVE, false);
        SceneChanged();
        // The entry is marked, not removed. If the component goes live again before
        // DropStaleEntries, _inUpdates keeps it from being listed twice.
        if (c._inUpdates) _updates.MarkStale(c._order);
        if (c._inLateUpdates) _lateUpdates.MarkStale(c._order);
        c.OnDisable();
    }
}

bool World::WantsUpdatePass(const Component& c) {
    // Start itself, and the start a LateUpdate waits for, need one visit; Update needs them all
    // while the component is not resting.
    if (!c.IsStarted()) {
        return (c._work & (Component::WORK_START | Component::WORK_UPDATE | Component::WORK_LATE_UPDATE)) != 0;
    }
    return (c._work & Component::WORK_UPDATE) != 0 && !c.IsResting();
}

void World::ListForUpdates(Component& c) {
    if (WantsUpdatePass(c) && !c._inUpdates) {
        c._inUpdates = true;
        _updates.Insert(c);
    }
}

void World::ListForLateUpdates(Component& c) {
    if (c.IsStarted() && (c._work & Component::WORK_LATE_UPDATE) != 0 && !c._inLateUpdates) {
        c._inLateUpdates = true;
        _lateUpdates.Insert(c);
    }
}

void World::LeaveUpdates(Component& c) {
    // The entry stays until the end of the frame; the pass skips it from now on (IsUpdating).
    c.SetPhase(Component::PHASE_RESTING, true);
    if (c._inUpdates) _updates.MarkStale(c._order);
}

void World::RejoinUpdates(Component& c) {
    // Still listed (it left this frame), its entry qualifies again where it stands; otherwise it
    // is inserted at its order, which the walk in progress, if any, visits only if not yet passed.
    c.SetPhase(Component::PHASE_RESTING, false);
    if (c.IsLive() && !c.IsDestroyed()) ListForUpdates(c);
}

void World::RunStartsAndUpdates() {
    _updates.Walk(_nextOrder, [this](Component& c) {
        if (c.IsUpdating()) [[likely]] {
            c.Update();
            return;
        }
        if (!c.AwaitsStart()) {
            return;
        }
        // Has to come first: ListForLateUpdates and WantsUpdatePass both read the started phase. A
        // component with only a LateUpdate thus joins the late pass in this same frame, and its
        // entry here goes stale after one visit.
        c.SetPhase(Component::PHASE_STARTED, true);
        ListForLateUpdates(c);
        if (!WantsUpdatePass(c)) _updates.MarkStale(c._order);
        c.Start();
        // Start may have disabled, destroyed or rested the component; otherwise its first Update
        // follows in the same frame.
        if (c.IsUpdating()) {
            c.Update();
        }
    });
}

void World::RunLateUpdates() {
    _lateUpdates.Walk(_nextOrder, [](Component& c) {
        if (c.IsRunning()) [[likely]] {
            c.LateUpdate();
        }
    });
}

void World::DropStaleEntries() {
    // Clearing the flag along with the entry lets ListForUpdates insert the component again later.
    // Resting costs a component its place in this list only, not in the late one.
    _updates.Compact([](const Component& c) { return c.IsLive() && !c.IsDestroyed() && WantsUpdatePass(c); },
                     [](Component& c) { c._inUpdates = false; });
    _lateUpdates.Compact([](const Component& c) { return c.IsLive() && !c.IsDestroyed(); },
                         [](Component& c) { c._inLateUpdates = false; });
}

// The whole subtree is marked at once, but only its top is queued. Nothing is freed until
// EndFrame.
void World::MarkForDestroy(GameObject& object) {
    if (object._pendingDestroy) {
        return;
    }
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_pendingDestroy = true;
        for (auto& ch : o->_children) {
            stack.push_back(ch.get());
        }
    }
    _destroyQueue.push_back(&object);
}

void World::EndFrame() {
    // Destruction hooks may destroy further objects; those are handled in the next round.
    while (!_destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out so that marks made by the hooks go to a fresh queue, not into the batch
        // being walked.
        batch.swap(_destroyQueue);
        // Keep only the topmost marked objects: their descendants go with them.
        std::erase_if(batch, [](GameObject* o) {
            // Marking a child and then its parent queues both. The child is dropped here, since
            // destroying the parent frees it too and would leave its pointer dangling.
            for (GameObject* p = o->_parent; p; p = p->_parent) {
                if (p->_pendingDestroy) {
                    return true;
                }
            }
            return false;
        });
        for (GameObject* o : batch) {
            DestroyNow(*o);
        }
    }
    if (!_pendingScene.empty()) {
        std::string name;
        // Emptied before the load, so a LoadScene called by the scene's builder stays pending for
        // the next EndFrame.
        name.swap(_pendingScene);
        PerformSceneLoad(name);
    }
    DropStaleEntries();
}

// Works on the whole subtree in stages: every OnDisable comes before the first OnDestroy, and
// parents hear each before their children.
void World::DestroyNow(GameObject& object) {
    object._pendingDestroy = true;
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Pushed in reverse so that they pop in sibling order: a parent with children A and B
        // gives parent, A, B.
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (GameObject* o : order) {
        // Indexed, with the size read each time, because a hook may add components while the loop
        // runs.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Deactivate(*o->_components[i]);
        }
    }
    for (GameObject* o : order) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            if (!c.IsDestroyed()) {
                c.SetPhase(Component::PHASE_DESTROYED, true);
                SceneChanged();
                // A component whose object was never active has had no Awake, so it hears no
                // OnDestroy either.
                if (c._awoken) {
                    c.OnDestroy();
                }
            }
        }
    }
    ForgetComponents(object);
    // Detached before it is freed, so its parent's list no longer holds it while destructors run.
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void World::ForgetComponents(GameObject& object) {
    // Walks the subtree anew, since the hooks may have added objects or components after
    // DestroyNow listed it.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->_components) {
            c->SetPhase(Component::PHASE_DESTROYED, true);
        }
        SceneChanged();
        for (auto& ch : o->_children) {
            stack.push_back(ch.get());
        }
    }
    std::erase_if(_components, [](Component* c) { return c->IsDestroyed(); });
    // Destroyed components leave the passes now: their memory goes with the object.
    _updates.MarkAllStale();
    _lateUpdates.MarkAllStale();
    DropStaleEntries();
    // Hooks may have queued objects inside this subtree; left in the queue, their pointers would
    // outlive them.
    std::erase_if(_destroyQueue, [&object](GameObject* queued) {
        for (GameObject* p = queued; p; p = p->_parent) {
            if (p == &object) {
                return true;
            }
        }
        return false;
    });
}

// Passes ownership to the caller: dropping the result destroys the object with its children. The
// remaining siblings keep their order.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&object](const auto& p) { return p.get() == &object; });
    assert(it != siblings.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    SceneChanged();
    object._parent = nullptr;
    return owned;
}

// The object must come with no parent, as Detach leaves it; only ownership is taken here.
void World::AttachAsRoot(std::unique_ptr<GameObject> object) { _roots.push_back(std::move(object)); }

void World::SendApplicationPause(bool paused) {
    // Handlers may register components, which would upset a walk over _components itself;
    // newcomers are not told this time. Objects they mark for destruction stay in memory until
    // EndFrame.
    _snapshot.assign(_components.begin(), _components.end());
    for (Component* c : _snapshot) {
        if (!c->IsDestroyed() && c->IsLive()) {
            c->OnApplicationPause(paused);
        }
    }
}

void World::SendApplicationFocus(bool focused) {
    _snapshot.assign(_components.begin(), _components.end());
    for (Component* c : _snapshot) {
        if (!c->IsDestroyed() && c->IsLive()) {
            c->OnApplicationFocus(focused);
        }
    }
}

void World::SendApplicationQuit() {
    _snapshot.assign(_components.begin(), _components.end());
    for (Component* c : _snapshot) {
        if (!c->IsDestroyed() && c->IsLive()) {
            c->OnApplicationQuit();
        }
    }
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    if (_scenes.contains(name)) {
        log::Error("scene \"" + name + "\" is registered twice; keeping the first");
        return;
    }
    _scenes.emplace(name, std::move(builder));
}

bool World::LoadScene(const std::string& name) {
    if (!_scenes.contains(name)) {
        log::Error("LoadScene: no scene named \"" + name + "\"");
        return false;
    }
    // A later call before EndFrame replaces this one, so only the last scene asked for is loaded.
    _pendingScene = name;
    return true;
}

bool World::LoadSceneImmediately(const std::string& name) {
    if (!_scenes.contains(name)) {
        log::Error("LoadScene: no scene named \"" + name + "\"");
        return false;
    }
    // The old scene is gone when this returns, so the caller must not go on using its objects.
    PerformSceneLoad(name);
    return true;
}

void World::PerformSceneLoad(const std::string& name) {
    for (std::size_t i = _roots.size(); i-- > 0;) {
        // Counts down because DestroyNow erases the root at i. The bound is checked again since
        // hooks may have removed further roots.
        if (i < _roots.size() && !_roots[i]->_persistent) {
            DestroyNow(*_roots[i]);
        }
    }
    // Set before the builder runs, so the builder already finds the new name.
    _activeScene = name;
    _scenes.at(name)();
}

// Scene loads look at the flag on roots only, so it goes to the topmost ancestor and spares that
// whole tree.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->_parent) {
        root = root->_parent;
    }
    root->_persistent = true;
}

GameObject* World::FindRoot(std::string_view name) const {
    for (const auto& r : _roots) {
        // An object marked for destruction can no longer be found, although it exists until
        // EndFrame.
        if (r->_name == name && r->_active && !r->_pendingDestroy) {
            return r.get();
        }
    }
    return nullptr;
}

}  // namespace engine
