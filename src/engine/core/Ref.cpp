#include "engine/core/Ref.h"

#include <vector>

namespace engine {

namespace {

std::vector<Object*>& pending() {
    static std::vector<Object*> objects;
    return objects;
}

}  // namespace

void Object::release() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Object* Object::autorelease() {
    autoreleasePool::add(this);
    return this;
}

namespace autoreleasePool {

void add(Object* object) {
    pending().push_back(object);
}

void drain() {
    // Releasing may free objects whose destructors autorelease others: keep going until nothing is left.
    while (!pending().empty()) {
        std::vector<Object*> objects;
        objects.swap(pending());
        for (Object* object : objects) object->release();
    }
}

int size() {
    return static_cast<int>(pending().size());
}

}  // namespace autoreleasePool

}  // namespace engine
