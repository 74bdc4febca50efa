#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sortingOrder", &SpriteRenderer::SetSortingOrder)
        .Field("picture", &SpriteRenderer::SetPicture)
        .Field("size", &SpriteRenderer::SetSize)
        .Field("color", &SpriteRenderer::SetColor)
        .Field("pivot", &SpriteRenderer::SetPivot);
    registry.Register<TextRenderer>("TextRenderer")
        .Field("sortingOrder", &TextRenderer::SetSortingOrder)
        .Field("text", &TextRenderer::SetText)
        .Field("size", &TextRenderer::SetSize)
        .Field("color", &TextRenderer::SetColor)
        .Enum("alignment", &TextRenderer::SetAlignment,
              {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    registry.Register<SkeletonRenderer>("SkeletonRenderer").Field("sortingOrder", &SkeletonRenderer::SetSortingOrder);
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::SetOrthographicSize)
        .Field("backgroundColor", &Camera::SetBackgroundColor);
}

}  // namespace engine
