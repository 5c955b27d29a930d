# Builds for 32-bit ARM (Debian's armhf) against the sysroot that `./dev arm` unpacks into build/arm/sysroot.
# Programs run under qemu-arm, so ctest and the tests' discovery can run them here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE root)
cmake_path(GET root PARENT_PATH root)
set(CMAKE_SYSROOT ${root}/build/arm/sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

set(CMAKE_CROSSCOMPILING_EMULATOR ${root}/tools/arm/run)

# The Java host cannot run here, but the build still describes it: jni.h is the same on every Linux, and the VM's
# library is only named, never linked, as long as the player and the tests in a VM are left out.
set(JNI_INCLUDE_DIR /usr/lib/jvm/default-java/include CACHE PATH "Where jni.h is")
set(JVM_LIBRARY /usr/lib/jvm/default-java/lib/server/libjvm.so CACHE FILEPATH "The Java VM, left unlinked")

# GCC notes each standard container whose argument passing changed in GCC 7.1; nothing here links code that old.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
