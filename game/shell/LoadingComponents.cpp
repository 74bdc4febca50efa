/*
 * Lets a prefab create Loading by name and fill in the two texts that the component writes to.
 */
#include "game/shell/LoadingComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/shell/Loading.h"

namespace flankfist {

void RegisterLoadingComponents(engine::ComponentRegistry& registry) {
    registry.Register<Loading>("Loading")
        .Reference("parTxt", &Loading::parTxt)
        .Reference("tipTxt", &Loading::tipTxt);
}

}  // namespace flankfist
