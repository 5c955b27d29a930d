// Intrusive reference counting: every engine object starts with one reference, which its factory hands to the
// frame's pool. A parent owns its children; any other owner holds a Ref<T>.
#pragma once

#include <atomic>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release();
    /// Hands the caller's reference to the pool, which drops it when the frame ends.
    Object* autorelease();
    [[nodiscard]] int referenceCount() const { return references_.load(std::memory_order_relaxed); }

protected:
    Object() = default;
    virtual ~Object() = default;

private:
    std::atomic<int> references_{1};
};

/// Drops the references handed to it at the end of each frame, and whenever a test asks.
namespace autoreleasePool {
void add(Object* object);
void drain();
[[nodiscard]] int size();
}  // namespace autoreleasePool

/// Builds an object whose one reference the frame's pool holds, as every factory does.
template <class T, class... Args>
T* autoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// A counted owner of an engine object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { reset(); }

    Ref& operator=(const Ref& other) {
        Ref(other).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref(std::move(other)).swap(*this);
        return *this;
    }
    Ref& operator=(T* object) {
        Ref(object).swap(*this);
        return *this;
    }

    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }
    void swap(Ref& other) noexcept { std::swap(object_, other.object_); }

    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
