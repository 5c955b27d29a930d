// A frame that changes nothing allocates nothing: counted by replacing the global operator new for this program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "StageTest.h"
#include "engine/scene/Layer.h"

// The replacements below pair malloc with free, which the compiler cannot see through operator delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// Gates the count, so that allocations of the test framework and of scene building stay out of it.
// Both variables are atomic because operator new can be called from any thread; relaxed order is
// enough, as no other data depends on them.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Shared by the replacements of operator new below. It returns null on failure and leaves the
// choice between throwing and returning null to them. It must not use new itself, or it would call
// itself without end.
void* allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new has to return a non-null pointer even for zero bytes, whereas malloc(0) may
    // return null.
    if (size == 0) size = 1;
    void* memory = nullptr;
    // malloc already meets alignments up to that of max_align_t. Larger ones go to posix_memalign,
    // whose memory free() can release as well.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&memory, alignment, size) != 0) memory = nullptr;
    } else {
        memory = std::malloc(size);
    }
    return memory;
}

}  // namespace

// The replacements only count; they pass every request on to malloc, for every test of the program.
void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = allocate(size, static_cast<std::size_t>(alignment))) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* memory = allocate(size, static_cast<std::size_t>(alignment))) return memory;
    throw std::bad_alloc();
}
// The nothrow forms report failure by returning null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
// Plain, array, sized and aligned forms all end in free(), because both ways of allocating above
// allow it; size and alignment are not needed.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

class Allocation : public StageTest {};

TEST_F(Allocation, DrawingAnUnchangedSceneAllocatesNothing) {
    // The scene mixes what drawing may handle differently: children before and behind their
    // parent, another blend mode, a plain colour layer, and a rotated, scaled group whose children
    // alternate pictures and depths.
    picture("large.png", 600, 40, kGreen);
    engine::Sprite* parent = sprite("red.png", {100, 100});
    sprite("blue.png", {0, 0}, -1, parent);
    sprite("green.png", {20, 0}, 2, parent);
    sprite("large.png", {160, 300})->setBlendFunc(engine::blend::kAdditive);
    scene_->addChild(engine::LayerColor::create({0, 0, 128, 128}, 50, 50));
    engine::Node* group = engine::Node::create();
    group->setRotation(30);
    group->setScale(0.5f);
    scene_->addChild(group, -3);
    for (int i = 0; i < 20; ++i)
        sprite(i % 2 ? "white.png" : "red.png", {8.0f * static_cast<float>(i), 0}, i % 3, group);

    // The stage's own reading back of each frame is not the engine's drawing.
    director().setAfterDraw(nullptr);
    // Two frames run uncounted first, so that work done once, such as growing buffers or sorting
    // children, is over before counting starts.
    director().mainLoop();
    director().mainLoop();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 10; ++i) director().mainLoop();
    // Counting stops before the assertion, which may allocate for its own message.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
