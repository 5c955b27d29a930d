// A real Java VM in the test's process, with every JNI call checked, and what the VM says about them kept for the
// test to read. One VM a process: each test runs in a process of its own.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

class JavaVm {
public:
    /// Classes of the given jars; the game's library on the library path; further VM options.
    explicit JavaVm(const std::vector<std::string>& jars, const std::vector<std::string>& options = {});
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    [[nodiscard]] JavaVM* vm() const { return vm_; }
    [[nodiscard]] JNIEnv* env() const { return env_; }

    /// What the VM printed: the checks' warnings, stack traces of exceptions described.
    [[nodiscard]] static std::string output();

    /// Calls a static method answering an object; fails the test if it throws.
    jobject callStaticObject(const char* className, const char* method, const char* signature, ...);
    /// Calls a static method; fails the test if it throws.
    void callStatic(const char* className, const char* method, const char* signature, ...);
    /// The bridge's calls written down so far, one a line; empty without a bridge class.
    [[nodiscard]] std::string takeCalls();

private:
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

/// The jars of the build.
std::string glueJar();
std::string probeJar();
std::string fullBridgeJar();
std::string partialBridgeJar();
std::string playerJar();
