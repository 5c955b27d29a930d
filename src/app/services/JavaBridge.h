// The Java side of the host: the bridge class's static methods, looked up afresh on the calling thread for every
// call. Only the library's entry points and this module's sources see JNI.
#pragma once

#include <jni.h>

namespace brelo {

inline constexpr const char* kBridgeClass = "com/corvex/brelo/template/JXJni";

/// Kept by the load hook; null until then.
void setJavaVM(JavaVM* vm);
[[nodiscard]] JavaVM* javaVM();

/// A static method of the bridge class found for one call. It holds the class as a local reference and lets it
/// go when it goes, so that no reference piles up on a thread that never returns to Java.
class JniMethodInfo {
public:
    JniMethodInfo() = default;
    JniMethodInfo(JNIEnv* env, jclass bridge, jmethodID method) : env(env), classID(bridge), methodID(method) {}
    JniMethodInfo(JniMethodInfo&& other) noexcept;
    JniMethodInfo& operator=(JniMethodInfo&&) = delete;
    ~JniMethodInfo();

    explicit operator bool() const { return methodID != nullptr; }

    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

/// Clears a Java exception left by the last JNI call, logging `what` failed; true if there was one. A pending
/// exception would make the next JNI call of the thread abort the process.
bool clearJavaException(JNIEnv* env, const char* what);

}  // namespace brelo

/// The static method `name` with the JNI `signature` on the bridge class, or an empty result when the thread is not
/// attached to the VM or the class or the method is missing; no exception is left pending then.
[[nodiscard]] brelo::JniMethodInfo findStaticMethodJNI(const char* name, const char* signature);
