/*
 * Binds the hero's prefab keys to members, so a template can fill them by name: "Size" goes
 * through a setter, while each reference is bound to the member that will hold it.
 */
#include "game/actors/HeroComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/Player.h"

namespace flankfist {

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    registry.Register<Player>("Player")
        .Field("Size", &ActorBase::SetSize)
        .Reference("HpParent", &Player::HpParent)
        .Reference("HpBg", &PlayerBase::HpBg)
        .Reference("HpSprite", &PlayerBase::HpSprite)
        .Reference("HpTxt", &PlayerBase::HpTxt)
        .Reference("effectPos", &Player::effectPos);
}

}  // namespace flankfist
