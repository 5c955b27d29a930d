// Linked into every test program, so that one behaves the same under ctest and in a debugger.

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>

namespace {

// Mesa unloads its driver before the leak check runs, which then cannot tell the driver's allocations from ours:
// kept loaded, they match the suppressions below. The driver sits in dri/ beside Mesa's EGL.
void keepGLDriverLoaded() {
    void* egl = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    link_map* map = nullptr;
    if (!egl || dlinfo(egl, RTLD_DI_LINKMAP, &map) != 0 || !map) return;
    const std::string path = map->l_name;
    const std::string driver = path.substr(0, path.rfind('/') + 1) + "dri/swrast_dri.so";
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NODELETE);
}

[[gnu::constructor]] void useNoDevices() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    // The tests run side by side already.
    setenv("LP_NUM_THREADS", "0", 1);
    keepGLDriverLoaded();
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// The leak check reads the dynamic thread-local blocks that it has seen handed out; after the GL driver's threads
/// come and go, one of those records can point at nothing, and the check itself crashes. It scans threads' static
/// blocks and stacks all the same.
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The GL driver unloads itself when the last window closes, and what its globals held then looks lost, in frames
/// that can no longer be named. In tests no library is unloaded: what a library holds stays reachable from it, and a
/// leak of ours is still reported, with its names.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

/// What the system's libraries keep until the process ends.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\nleak:libdbus\nleak:libjvm.so\nleak:libz.so\n";
}
}
