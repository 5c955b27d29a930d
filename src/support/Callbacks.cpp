/*
 * Each thread counts its own open scopes, so nested calls stay inside until the outermost ends.
 */
#include "support/Callbacks.h"

namespace QZSupports::callbacks {

namespace {
thread_local int depth = 0;
}

Scope::Scope() {
    ++depth;
}

Scope::~Scope() {
    --depth;
}

bool inside() {
    return depth > 0;
}

}  // namespace QZSupports::callbacks
