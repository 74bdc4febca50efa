/*
 * Keeps the list of foes on stage and carries each one from request to removal. CreateEnemy checks
 * the data and asks for a template; its callback hands the instance to OnTemplateLoaded, which
 * registers, names, places and starts the foe. Recyle, RecyleEnemy and Forget take foes out again.
 * Whatever changes the list also marks the spot table stale, and a generation counter tells a late
 * template that its battle is over.
 */
#include "game/actors/EnemyManager.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/trace/Trace.h"
#include "game/actors/EnemyBase.h"
#include "engine/core/World.h"
#include "game/actors/FoeTell.h"
#include "game/actors/FoeTellBoard.h"
#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/data/FoeData.h"
#include "game/base/MrgLog.h"
#include "game/flow/StageLayers.h"

namespace flankfist {
namespace {

void TraceRemove(const std::string& key) {
    engine::trace::Emit("remove", [&] {
        engine::trace::Fields fields;
        fields["key"] = key;
        return fields;
    });
}

}  // namespace

std::string EnemyManager::TemplateKey(int character) {
    return "Assets.Project.Prefabs.Actor.Enemy.Enemy_" + std::to_string(character) + ".prefab";
}

std::vector<std::string> EnemyManager::CampaignTemplateKeys() {
    // An empty table has no row to fall back on; the battle reports it when it gets there.
    if (GameJson::WaveJson.empty() || GameJson::GroupJson.empty() || GameJson::FoeJson.empty()) return {};
    // The set drops repeats and sorts: ten foes that share one character yield one key.
    std::set<std::string> keys;
    for (const ChapterStruct& stage : GameJson::ChapterJson) {
        for (int waveId : stage.Wave) {
            for (int groupId : RowById(GameJson::WaveJson, waveId).GroupID) {
                // Group and foe ids may carry a sign, which is dropped for the lookup: -12 and 12
                // reach the same row.
                for (int foeId : RowById(GameJson::GroupJson, std::abs(groupId)).EnemyID) {
                    keys.insert(TemplateKey(RowById(GameJson::FoeJson, std::abs(foeId)).character));
                }
            }
        }
    }
    return {keys.begin(), keys.end()};
}

EnemyBase* EnemyManager::Find(std::string_view key) const {
    for (const auto& [entryKey, enemy] : _enemyDict) {
        if (entryKey == key) {
            return enemy;
        }
    }
    return nullptr;
}

// Gives end() for an unknown key, which the caller has to test for before it erases.
EnemyManager::Registry::iterator EnemyManager::FindEntry(std::string_view key) {
    return std::find_if(_enemyDict.begin(), _enemyDict.end(), [key](const auto& entry) { return entry.first == key; });
}

void EnemyManager::Init() { Recyle(); }

void EnemyManager::Recyle() {
    // Has to come before the early return, since a template can be loading while no foe is on
    // stage. A load asked for under generation 3 then arrives to find 4, and its instance is
    // destroyed.
    ++_generation;
    _spots.MarkStale();
    if (_enemyDict.empty()) {
        return;
    }
    // Taken out first: destroying is deferred to the frame's end, but nothing may find these
    // foes in the registry from now on.
    Registry removed;
    removed.swap(_enemyDict);
    for (const auto& [key, enemy] : removed) {
        // The machine goes now rather than with the object at the frame's end, so the keys are
        // free for the next battle's foes at once.
        enemy->Destroy();
        engine::GameObject::Destroy(enemy->gameObject());
        TraceRemove(key);
    }
    actorIndex = 0;
}

void EnemyManager::RecyleEnemy(const std::string& fsmKey) {
    const auto entry = FindEntry(fsmKey);
    if (entry == _enemyDict.end()) {
        return;
    }
    // Copied out first, as the erase below ends the entry's life. The foe is out of the registry
    // before it is destroyed, so nothing that Destroy sets off can find it there.
    EnemyBase* enemy = entry->second;
    _enemyDict.erase(entry);
    _spots.MarkStale();
    enemy->Destroy();
    engine::GameObject::Destroy(enemy->gameObject());
    TraceRemove(fsmKey);
}

void EnemyManager::Forget(const EnemyBase& enemy) {
    // Searched by address rather than by key. A foe that Recyle or RecyleEnemy has already taken
    // out is not found, so its removal is not traced a second time.
    const auto entry =
        std::find_if(_enemyDict.begin(), _enemyDict.end(), [&enemy](const auto& e) { return e.second == &enemy; });
    if (entry == _enemyDict.end()) {
        return;
    }
    // A copy, because the key is destroyed with the entry and the trace still needs it.
    const std::string key = entry->first;
    _enemyDict.erase(entry);
    _spots.MarkStale();
    TraceRemove(key);
}

FoeTellBoard& EnemyManager::TellBoard() {
    // A board is built only when the reference yields none, so foes share the one that exists.
    if (FoeTellBoard* board = _tellBoard.get()) return *board;
    engine::GameObject& object = engine::GameObject::Create("FoeTells");
    engine::World::Current().DontDestroyOnLoad(object);
    FoeTellBoard& board = object.AddComponent<FoeTellBoard>();
    _tellBoard = &board;
    return board;
}

void EnemyManager::CreateEnemy(std::shared_ptr<FoeData> foeData) {
    if (foeData == nullptr) {
        MrgLog::LogError("CreateEnemy was given no foe data; nothing is spawned");
        return;
    }
    if (!engine::Engine::HasCurrent()) {
        MrgLog::LogError("CreateEnemy for foe ", foeData->id, " without a running engine; nothing is spawned");
        return;
    }
    const std::string key = TemplateKey(foeData->config.basic.character);
    const int generation = _generation;
    // Counted when asked for, so a template that fails to load or arrives too late is included.
    ++_spawnsRequested;
    // The callback holds the foe data through a shared pointer, which keeps it alive until the
    // template arrives, and carries the generation by value so it can be compared with the current
    // one.
    engine::Engine::Current().prefabs().Instantiate(
        key, nullptr, [this, key, generation, foeData](engine::GameObject* instance) {
            if (instance == nullptr) {
                MrgLog::LogError("Foe ", foeData->id, " is not spawned: its template \"", key, "\" did not load");
                return;
            }
            if (generation != _generation) {
                // The battle it was asked for has been cleared meanwhile.
                engine::GameObject::Destroy(*instance);
                return;
            }
            OnTemplateLoaded(instance, foeData);
        });
}

void EnemyManager::OnTemplateLoaded(engine::GameObject* instance, const std::shared_ptr<FoeData>& foeData) {
    // An instance without the component is destroyed, or it would stay in the world with no
    // registry entry to remove it by.
    auto* enemy = instance->GetComponent<EnemyBase>();
    if (enemy == nullptr) {
        MrgLog::LogError("Foe ", foeData->id, " is not spawned: template \"", instance->name(),
                         "\" carries no EnemyCommon");
        engine::GameObject::Destroy(*instance);
        return;
    }
    // The running number keeps foes of one template apart: an instance named "Enemy_3" at index 5
    // becomes "Enemy_3_5".
    const std::string key = instance->name() + "_" + std::to_string(actorIndex);
    ++actorIndex;
    _enemyDict.emplace_back(key, enemy);
    _spots.MarkStale();
    instance->SetName(key);

    enemy->SetFsmKey(key);
    enemy->SetParent(FOE_LAYER);
    FoeTell::Attach(*enemy, TellBoard());
    engine::Transform& transform = instance->transform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    enemy->SetDirection(foeData->direction);

    // Just beyond the screen edge the foe walks in from: the left edge for a foe walking right.
    const float halfWidth = StageLayers::Instance().screenWideHalf();
    const float footprint = foeData->config.basic.size.x;
    // With a half width of 10 and a footprint of 200 the offset is 10 + 1 + 1 = 12. For a camera
    // at x = 5, a foe walking right starts at -7 and one walking left at 17.
    const float offset = halfWidth + footprint / 200.0f + 1.0f;
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the offset is counted from x = 0.
    const float cameraX = camera != nullptr ? camera->transform().localPosition().x : 0.0f;
    const engine::Vec3 position = transform.localPosition();
    transform.SetLocalPosition({cameraX + (foeData->direction > 0 ? -offset : offset), position.y, position.z});

    engine::trace::Emit("spawn", [&] {
        const engine::Vec3 placed = transform.localPosition();
        engine::trace::Fields fields;
        fields["key"] = key;
        fields["foe"] = foeData->id;
        fields["dir"] = foeData->direction;
        fields["x"] = placed.x;
        fields["y"] = placed.y;
        return fields;
    });
    // Comes last: the key, direction and position are set and the foe is registered by the time it
    // starts, so its states can rely on them from their first entry.
    enemy->Init(foeData);
}

}  // namespace flankfist
