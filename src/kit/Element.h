// A picture that is a live target while shown, and that can fade out and take itself away. The levels' removable
// targets are the same thing under their own name: they derive from it and are made by createFrom.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class Element : public engine::Sprite {
public:
    /// Null when the picture is missing.
    static Element* spriteWithFileName(const std::string& file) { return createFrom<Element>(file); }

    void setShow(bool show) { show_ = show; }
    [[nodiscard]] bool getShow() const { return show_; }

    /// Lowers the opacity by one every 0.01 s; at 0 the element removes itself from its parent.
    void startFadeout();
    void pauseFadeout();
    /// One step of the fade.
    void reduceOpacity(float dt);

protected:
    /// A shown T from the picture, which the frame's pool holds; null when the picture is missing.
    template <class T>
    static T* createFrom(const std::string& file) {
        return engine::createNodeWith<T>(
            [](T* element, const std::string& picture) {
                if (!element->initWithFile(picture)) return false;
                element->setShow(true);
                return true;
            },
            file);
    }

private:
    bool show_ = false;
};
