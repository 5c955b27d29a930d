/*
 * Starts a Java VM with JNI checking inside the test process and offers helpers for calling static
 * Java methods. What the VM prints through its print hook is collected in one string for the whole
 * process, so a test can search it for warnings. The constructor keeps the JNIEnv of the thread
 * that created the VM, and the helpers use it, so they have to be called on that thread. A Java
 * exception met by a helper is cleared and, apart from an absent bridge class in takeCalls(),
 * reported as a test failure.
 */
#include "JavaVm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

// The VM may print from threads of its own, so both appending and reading take this lock.
std::mutex outputMutex;
std::string printed;

jint JNICALL keepOutput(FILE*, const char* format, va_list arguments) {
    char line[4096];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    // One call keeps at most 4095 characters. The length returned is that of the full text, as
    // vfprintf would report it.
    std::lock_guard lock(outputMutex);
    printed += line;
    return length;
}

}  // namespace

JavaVm::JavaVm(const std::vector<std::string>& jars, const std::vector<std::string>& extra) {
    std::string classPath = "-Djava.class.path=";
    for (const auto& jar : jars) classPath += jar + ":";
    std::vector<std::string> lines = {classPath,          std::string("-Djava.library.path=") + BRELO_LIBRARY_DIR,
                                      "-Xcheck:jni",      "-Xrs",
                                      "-XX:+UseSerialGC", "-Xint"};
    lines.insert(lines.end(), extra.begin(), extra.end());
    std::vector<JavaVMOption> options;
    // The options point into the strings of lines, so that vector must be complete before this
    // loop. Adding to it later could move the strings and leave the pointers dangling.
    for (auto& line : lines) options.push_back({line.data(), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)});
    // With JNI_FALSE the VM refuses to start on an option it does not know, so a misspelt one
    // shows up as a failure.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, &env, &arguments) != JNI_OK) {
        ADD_FAILURE() << "no Java VM";
        return;
    }
    env_ = static_cast<JNIEnv*>(env);
}

JavaVm::~JavaVm() {
    if (vm_) vm_->DestroyJavaVM();
}

std::string JavaVm::output() {
    std::lock_guard lock(outputMutex);
    return printed;
}

void JavaVm::callStatic(const char* className, const char* method, const char* signature, ...) {
    jclass owner = env_->FindClass(className);
    ASSERT_NE(owner, nullptr) << className;
    jmethodID id = env_->GetStaticMethodID(owner, method, signature);
    ASSERT_NE(id, nullptr) << method;
    va_list arguments;
    // Variadic arguments arrive promoted, and JNI reads them that way: a parameter of type F has
    // to be passed as a double, such as 320.0, never as an int.
    va_start(arguments, signature);
    env_->CallStaticVoidMethodV(owner, id, arguments);
    va_end(arguments);
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << method << " threw";
    }
    env_->DeleteLocalRef(owner);
}

jobject JavaVm::callStaticObject(const char* className, const char* method, const char* signature, ...) {
    jclass owner = env_->FindClass(className);
    jmethodID id = owner ? env_->GetStaticMethodID(owner, method, signature) : nullptr;
    jobject result = nullptr;
    if (id) {
        va_list arguments;
        va_start(arguments, signature);
        result = env_->CallStaticObjectMethodV(owner, id, arguments);
        va_end(arguments);
    }
    // A class or method that was not found leaves an exception pending too, so a failed lookup is
    // also caught and reported here.
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << method << " threw";
    }
    if (owner) env_->DeleteLocalRef(owner);
    // The caller receives a local reference and has to release it or let it lapse with its frame.
    return result;
}

std::string JavaVm::takeCalls() {
    jclass bridge = env_->FindClass("com/corvex/brelo/template/JXJni");
    if (!bridge) {
        env_->ExceptionClear();
        return {};
    }
    // The calls come as bytes and not as a Java string, because JNI's string functions use
    // modified UTF-8, which writes characters such as emoji differently.
    jmethodID take = env_->GetStaticMethodID(bridge, "takeCalls", "()[B");
    auto calls = static_cast<jbyteArray>(env_->CallStaticObjectMethod(bridge, take));
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "the bridge's calls cannot be read";
    }
    std::string text;
    if (calls) {
        text.resize(static_cast<std::size_t>(env_->GetArrayLength(calls)));
        env_->GetByteArrayRegion(calls, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        env_->DeleteLocalRef(calls);
    }
    env_->DeleteLocalRef(bridge);
    return text;
}

std::string glueJar() {
    return BRELO_GLUE_JAR;
}
std::string probeJar() {
    return BRELO_PROBE_JAR;
}
std::string fullBridgeJar() {
    return BRELO_FULL_BRIDGE_JAR;
}
std::string playerJar() {
    return BRELO_PLAYER_JAR;
}
std::string partialBridgeJar() {
    return BRELO_PARTIAL_BRIDGE_JAR;
}
