/*
 * Makes the process's one Java VM on demand and keeps the outcome, success or failure, in a
 * function-local static behind a mutex, so repeated or concurrent callers are answered from the
 * same state.
 */
#include "engine/native/jni/JavaVm.h"

#include <mutex>

namespace engine::native::jni {
namespace {

struct ProcessVm {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    std::string classPath;
    std::string error;  // a failed first start is not tried again: the VM cannot be made twice
};

ProcessVm& Process() {
    static ProcessVm process;
    return process;
}

}  // namespace

StartedVm StartJavaVm(std::string_view classPath) {
    ProcessVm& process = Process();
    const std::lock_guard lock(process.mutex);
    if (process.vm) {
        // Compared as plain text, so "a.jar:b.jar" and "b.jar:a.jar" count as different class
        // paths.
        if (process.classPath != classPath) {
            return {nullptr, "a Java VM already runs in this process with the class path \"" + process.classPath +
                                 "\"; another cannot be made"};
        }
        return {process.vm, {}};
    }
    if (!process.error.empty()) return {nullptr, process.error};

    std::string option = "-Djava.class.path=" + std::string(classPath);
    // The options hold bare pointers into `option`, which must stay unchanged until the VM is
    // made. -Xrs reduces the VM's own use of operating system signals.
    JavaVMOption options[] = {{option.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the VM does not know fails the start instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        process.error = "the Java VM could not be started (JNI error " + std::to_string(result) + ")";
        return {nullptr, process.error};
    }
    process.vm = vm;
    process.classPath = std::string(classPath);
    return {vm, {}};
}

}  // namespace engine::native::jni
