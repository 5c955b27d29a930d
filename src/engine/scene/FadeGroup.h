// A node whose opacity reaches everything below it, so that fading it fades the whole group at once: a score that
// floats up and fades with its digits and its badge. A plain node keeps its opacity to itself.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

class FadeGroup : public Node {
public:
    static FadeGroup* create();

    /// The group's opacity becomes that of every node below it now.
    void setOpacity(std::uint8_t opacity) override;
    /// What joins the group takes its opacity, all the way down.
    using Node::addChild;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
};

}  // namespace engine
