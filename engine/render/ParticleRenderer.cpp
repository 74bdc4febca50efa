/*
 * AppendTo reads the live particles of the ParticleSystem on the same object, builds a square
 * round each in local space, carries it through the world matrix and puts all of them in one
 * triangle item with one picture. MostAdded states the room this needs, so the two must agree on
 * six vertices a particle.
 */
#include "engine/render/ParticleRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleRenderer::AppendTo(DrawList& list) const {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (system == nullptr || system->particles().empty()) {
        return;
    }
    const Affine2 world = transform().worldMatrix();
    DrawItem& item = list.Add(DrawItem::Kind::Triangles, sortingOrder());
    gameObject().WritePath(item.source);
    item.picture = _picture;
    for (const Particle& p : system->particles()) {
        const Color c = system->ParticleColor(p);
        const Color tint{c.r * _color.r, c.g * _color.g, c.b * _color.b, c.a * _color.a};
        const float half = p.size * 0.5f;
        auto corner = [&](float dx, float dy, Vec2 uv) {
            return DrawVertex{world.Apply({p.position.x + dx, p.position.y + dy}), tint, uv};
        };
        const DrawVertex tl = corner(-half, half, {0, 0});
        const DrawVertex tr = corner(half, half, {1, 0});
        const DrawVertex br = corner(half, -half, {1, 1});
        const DrawVertex bl = corner(-half, -half, {0, 1});
        list.AddVertices({tl, tr, br, tl, br, bl});
    }
}

DrawRoom ParticleRenderer::MostAdded() const {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (system == nullptr) {
        return {};
    }
    // Live particles can outnumber maxParticles once it has been lowered, so the larger number
    // counts: 50 live with a limit of 20 gives 300 vertices. A negative limit counts as 0.
    const std::size_t most = std::max<std::size_t>(system->particles().size(), std::max(system->maxParticles, 0));
    return {1, most * 6, most * 6};
}

}  // namespace engine
