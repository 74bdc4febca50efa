#include "game/feedback/HitTextManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/feedback/HitText.h"
#include "game/base/MrgLog.h"
#include "game/flow/StageLayers.h"

namespace flankfist {
namespace {

// A new instance of the template with its HitText, or null (the instance is then discarded).
HitText* InstantiateHitText(const engine::Prefab& prefab) {
    engine::GameObject* instance = engine::Instantiate(prefab);
    if (instance == nullptr) {
        return nullptr;
    }
    HitText* text = instance->GetComponent<HitText>();
    if (text == nullptr) {
        MrgLog::LogError("hit text template has no HitText:", prefab.source());
        engine::GameObject::Destroy(*instance);
    }
    return text;
}

}  // namespace

void HitTextManager::Init() {
    // A battle starts a new pool under the layer, which outlives battles: the last pool's figures
    // and template go with it, or every restart would leave another pool behind.
    for (const engine::ComponentRef<HitText>& entry : _hitList) {
        if (entry) engine::GameObject::Destroy(entry->gameObject());
    }
    if (obj) engine::GameObject::Destroy(obj->gameObject());
    _hitList.clear();
    obj = {};
    _prefab = nullptr;
    const std::uint64_t generation = ++_generation;
    engine::Engine::Current().prefabs().Load(path, [this, generation](const engine::Prefab* prefab) {
        if (generation == _generation) {
            OnTemplate(prefab);
        }
    });
}

void HitTextManager::OnTemplate(const engine::Prefab* prefab) {
    if (prefab == nullptr) {
        return;  // the library has logged why
    }
    HitText* tmpl = InstantiateHitText(*prefab);
    if (tmpl == nullptr) {
        return;
    }
    _prefab = prefab;
    tmpl->SetParent(StageLayers::Instance().GetLayerTran(LAYER));
    obj = tmpl;
    for (int i = 0; i < initCount; ++i) {
        MakeCopy();
    }
}

HitText* HitTextManager::MakeCopy() {
    // Copies are made from the template asset, not from the template instance, so each gets the
    // layer's sorting offset exactly once.
    HitText* copy = InstantiateHitText(*_prefab);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetParent(StageLayers::Instance().GetLayerTran(LAYER));
    _hitList.push_back(copy);
    return copy;
}

void HitTextManager::Spawn(engine::Vec3 pos, const std::string& hp, engine::Color col, const HitTextLook& look) {
    std::erase_if(_hitList, [](const engine::ComponentRef<HitText>& entry) { return !entry; });
    HitText* free = nullptr;
    for (const engine::ComponentRef<HitText>& entry : _hitList) {
        if (!entry->IsUse()) {
            free = entry.get();
            break;
        }
    }
    if (free == nullptr) {
        if (!hasTemplate()) {
            MrgLog::LogWarning("HitTextManager: \"", hp, "\" not shown, the hit text template has not arrived");
            return;
        }
        free = MakeCopy();
        if (free == nullptr) {
            return;
        }
    }
    free->SetPos(pos, hp, col, look, Ceiling());
}

float HitTextManager::Ceiling() const {
    const engine::Camera* camera = StageLayers::Instance().mainCamera();
    if (camera == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    const float half = camera->orthographicSize();
    const float top = camera->transform().position().y + half;
    const float layerY = StageLayers::Instance().HasLayer(LAYER) ? StageLayers::Instance().GetLayerTran(LAYER).position().y : 0.0f;
    return top - TOP_COVERED_SHARE * 2.0f * half - HEADROOM - layerY;
}

bool HitTextManager::hasTemplate() const { return _prefab != nullptr && obj; }

HitText* HitTextManager::at(std::size_t index) const {
    return index < _hitList.size() ? _hitList[index].get() : nullptr;
}

void HitTextManager::Reset() {
    _hitList.clear();
    obj = {};
    _prefab = nullptr;
    ++_generation;
}

}  // namespace flankfist
