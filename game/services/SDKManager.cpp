/*
 * Constructing the manager creates a named scene object that carries the CallbackHandler
 * component.
 */
#include "game/services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "game/services/CallbackHandler.h"

namespace flankfist {

SDKManager::SDKManager() { engine::GameObject::Create(CallbackHandler::OBJECT_NAME).AddComponent<CallbackHandler>(); }

}  // namespace flankfist
