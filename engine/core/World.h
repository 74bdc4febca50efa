#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {

// Everything a running game has in its scene: the objects, the components' life cycle, scenes,
// time and input. One world is current at a time (World::Current); the frame loop drives it.
// Tests make their own world and step it by hand. Main thread only.
class World {
public:
    using SceneBuilder = std::function<void()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inline: read on the per-frame path of many components.
    static World& Current() {
        assert(s_current && "no engine::World exists");
        return *s_current;
    }
    static bool HasCurrent() { return s_current != nullptr; }

    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    InputState& input() { return _input; }

    // Frame phases, called by the frame loop in this order.
    void RunStartsAndUpdates();
    void RunLateUpdates();
    // Destroys objects marked during the frame, then performs a requested scene load.
    void EndFrame();

    // Application life cycle, forwarded to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Scenes: a scene is a named builder that creates its objects. LoadScene takes effect at the
    // end of the frame: every root not marked DontDestroyOnLoad is destroyed, then the builder runs.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool LoadScene(const std::string& name);
    // Loads a scene now, outside any frame (start-up).
    bool LoadSceneImmediately(const std::string& name);
    const std::string& activeSceneName() const { return _activeScene; }
    void DontDestroyOnLoad(GameObject& root);

    // How many components the Start/Update and the LateUpdate passes hold: live components whose
    // class has that work, and, until the end of the frame, those that stopped being live.
    std::size_t updateListSize() const { return _updates.size(); }
    std::size_t lateUpdateListSize() const { return _lateUpdates.size(); }

    // Moves on whenever an object is made, re-parented, shown, hidden or destroyed, or a component
    // is added, becomes live or stops being live: what decides which components a walk of the
    // scene finds, active or not.
    // No two states of any worlds share a number, so a lookup over the scene may keep its answer
    // for as long as the number it was found at holds (Camera::Main does).
    std::uint64_t sceneVersion() const { return _sceneVersion; }

    std::size_t rootCount() const { return _roots.size(); }
    GameObject& root(std::size_t index) const { return *_roots.at(index); }
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Component;

    GameObject& CreateObject(std::string name, GameObject* parent);
    void MarkForDestroy(GameObject& object);
    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void ListForUpdates(Component& component);
    void ListForLateUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void RejoinUpdates(Component& component);
    void DropStaleEntries();
    static bool WantsUpdatePass(const Component& component);
    void DestroyNow(GameObject& object);
    void ForgetComponents(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void AttachAsRoot(std::unique_ptr<GameObject> object);
    void PerformSceneLoad(const std::string& name);
    void SceneChanged() { _sceneVersion = ++s_sceneChanges; }

    // The world made last and not yet destroyed; worlds nest, so the one before comes back.
    static inline World* s_current = nullptr;
    // The last scene version handed out, in any world.
    static inline std::uint64_t s_sceneChanges = 0;

    World* _previous = nullptr;
    std::uint64_t _sceneVersion = 0;
    TimeState _time;
    InputState _input;
    std::vector<std::unique_ptr<GameObject>> _roots;
    // Every component not yet destroyed, in the order they were added; the application events
    // walk a snapshot of it.
    std::vector<Component*> _components;
    std::vector<Component*> _snapshot;
    std::uint64_t _nextOrder = 0;
    // The per-frame passes: live components that still need Start, or have an Update and are not
    // resting; live, started components with a LateUpdate. Entries that stopped qualifying are marked stale
    // where they stop and leave at the end of the frame.
    ComponentList _updates;
    ComponentList _lateUpdates;
    std::vector<GameObject*> _destroyQueue;
    std::map<std::string, SceneBuilder> _scenes;
    std::string _activeScene;
    std::string _pendingScene;
};

}  // namespace engine
