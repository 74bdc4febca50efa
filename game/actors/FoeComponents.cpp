/*
 * Ties a component name to its type and four reference names to fields reached through EnemyBase;
 * the strings must match those in the foe templates exactly.
 */
#include "game/actors/FoeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/EnemyCommon.h"

namespace flankfist {

void RegisterFoeComponents(engine::ComponentRegistry& registry) {
    registry.Register<EnemyCommon>("EnemyCommon")
        .Reference("HpParent", &EnemyBase::HpParent)
        .Reference("HpBg", &EnemyBase::HpBg)
        .Reference("HpSprit", &EnemyBase::HpSprit)
        .Reference("hpTxt", &EnemyBase::hpTxt);
}

}  // namespace flankfist
