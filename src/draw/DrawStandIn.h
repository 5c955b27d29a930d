// A plain scene that lends the drawing layer a picture the way the scene after a level does, so that the drawing
// layer can be played and left on its own: it takes back the picture and shows the drawing over it.
#pragma once

#include "draw/DrawScene.h"
#include "engine/scene/Scene.h"

namespace TavrelDraw {

class DrawStandIn : public engine::Scene, public DrawSceneDelegate {
public:
    /// The picture stands on a 320 x 480 node, as a finished level's does.
    static constexpr engine::Size kContentSize{320, 480};

    [[nodiscard]] static DrawStandIn* create();
    bool init() override;

    engine::Node* backgroundNode(DrawScene* layer) override;
    engine::Node* coverDoodleNode(DrawScene* layer) override;
    void didDoodleFinish(engine::Node* background, engine::Node* doodle) override;

    [[nodiscard]] engine::Node* getDoodleNode() const { return doodle_; }
    /// How many drawings came back.
    [[nodiscard]] int visits() const { return visits_; }

private:
    engine::Node* background_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Node* doodle_ = nullptr;
    int visits_ = 0;
};

}  // namespace TavrelDraw
