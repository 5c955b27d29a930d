/*
 * Keeps the process's JavaVM pointer and uses it to find static methods of the bridge class for
 * the calling thread. A successful lookup hands its class reference to a JniMethodInfo, whose
 * destructor releases it; a failed one returns an empty result.
 */
#include "app/services/JavaBridge.h"

#include <atomic>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace brelo {

namespace {

std::atomic<JavaVM*> storedVM{nullptr};

}  // namespace

void setJavaVM(JavaVM* vm) {
    storedVM = vm;
}

JavaVM* javaVM() {
    return storedVM;
}

// The source gives up its class reference, so only one of the two destructors deletes it.
JniMethodInfo::JniMethodInfo(JniMethodInfo&& other) noexcept
    : env(other.env),
      classID(std::exchange(other.classID, nullptr)),
      methodID(std::exchange(other.methodID, nullptr)) {}

JniMethodInfo::~JniMethodInfo() {
    if (classID) env->DeleteLocalRef(classID);
}

bool clearJavaException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::logWarning("The host failed in ", what);
    return true;
}

}  // namespace brelo

brelo::JniMethodInfo findStaticMethodJNI(const char* name, const char* signature) {
    JavaVM* vm = brelo::javaVM();
    if (!vm) return {};
    void* found = nullptr;
    // A thread the VM does not know cannot call it; attaching one here would leave it attached for good.
    if (vm->GetEnv(&found, JNI_VERSION_1_4) != JNI_OK) return {};
    auto* env = static_cast<JNIEnv*>(found);

    jclass bridge = env->FindClass(brelo::kBridgeClass);
    if (!bridge) {
        // A failed lookup leaves a Java exception pending, and callers of an empty result do not
        // clear it.
        env->ExceptionClear();
        return {};
    }
    jmethodID method = env->GetStaticMethodID(bridge, name, signature);
    if (!method) {
        env->ExceptionClear();
        // No JniMethodInfo owns the reference yet, so it is released by hand.
        env->DeleteLocalRef(bridge);
        return {};
    }
    return {env, bridge, method};
}
