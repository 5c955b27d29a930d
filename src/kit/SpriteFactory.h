// The factory shape of the kit's sprites: a picture file, then the sprite's own initial values.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace kit {

/// A T showing `file`, with T::initSprite run, handed to the frame's pool; null when the picture is missing.
template <class T>
T* spriteWithFile(const std::string& file) {
    return engine::createNodeWith<T>(
        [](T* sprite, const std::string& picture) {
            if (!sprite->initWithFile(picture)) return false;
            sprite->initSprite();
            return true;
        },
        file);
}

}  // namespace kit
