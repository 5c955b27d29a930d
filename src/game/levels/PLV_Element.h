// A target of the cleaning levels: an element that remembers whether it is still there to be dealt with.
#pragma once

#include <string>

#include "kit/Element.h"

class PLV_Element : public Element {
public:
    /// Null when the picture is missing.
    [[nodiscard]] static PLV_Element* spriteWithFileName(const std::string& file) {
        return createFrom<PLV_Element>(file);
    }
};
