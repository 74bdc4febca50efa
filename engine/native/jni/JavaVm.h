#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// The process's Java VM where the game makes it itself (desktop tests of the phone's native side;
// on the phone the app's VM exists before the game starts and is handed to the JNI host).
namespace engine::native::jni {

struct StartedVm {
    JavaVM* vm = nullptr;
    std::string error;  // why there is no VM; empty when vm is set
    bool ok() const { return vm != nullptr; }
};

// Makes the VM with `classPath` (entries separated by ':') on the first call; the calling thread
// is attached to it and is the one the JNI host is made on. A process can make only one VM and
// never a second after it, so later calls answer the same VM, or an error when they ask for
// another class path. The VM lasts until the process ends.
StartedVm StartJavaVm(std::string_view classPath);

}  // namespace engine::native::jni
