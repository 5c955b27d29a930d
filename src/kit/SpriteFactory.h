// The factory shape of the kit's sprites: a picture file, then the sprite's own initial values.
#pragma once

#include <string>

namespace kit {

/// A T showing `file`, with T::initSprite run, handed to the frame's pool; null when the picture is missing.
template <class T>
T* spriteWithFile(const std::string& file) {
    T* sprite = new T();
    if (!sprite->initWithFile(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

}  // namespace kit
