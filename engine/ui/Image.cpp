#include "engine/ui/Image.h"

#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::PopulateGeometry(UiDrawContext& context) const {
    context.AddQuad(context.rect(), {0.0f, 0.0f}, {1.0f, 1.0f}, color(), _picture);
}

}  // namespace engine
