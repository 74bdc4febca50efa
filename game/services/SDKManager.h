#pragma once

namespace flankfist {

// Makes the scene object "CallbackHandler", the address the app's side sends its messages to.
// The object lives as long as the scene it was made in.
class SDKManager {
public:
    SDKManager();
};

}  // namespace flankfist
