/*
 * Switches a button between its two state pictures by activating one object and deactivating the
 * other; btnClick itself is not touched.
 */
#include "game/ui/widgets/ButtonWarp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace flankfist {

void ButtonWarp::SetEnable(bool isEnable) {
    if (imgEnable != nullptr) {
        imgEnable->gameObject().SetActive(isEnable);
    }
    if (imgDisable != nullptr) {
        imgDisable->gameObject().SetActive(!isEnable);
    }
}

}  // namespace flankfist
