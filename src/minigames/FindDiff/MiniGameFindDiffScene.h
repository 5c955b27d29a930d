// The odd-one-out game: a grid of one picture hides a single different one, and the player taps it. Every tap on a
// picture ends the turn, right or wrong; after a short look a new grid comes with a new family. Every third right
// answer grows the grid, from 2 x 2 to 4 x 4. The game lasts 45 seconds.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/FindDiff/FindDiffRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

/// One cell of the grid: a holder without a picture of its own, around the picture it shows.
class Picture : public engine::Sprite {
public:
    bool init(const std::string& file);
    [[nodiscard]] engine::Sprite* picture() const { return picture_; }

private:
    engine::Sprite* picture_ = nullptr;
};

class MiniGameFindDiffScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// Frames between an answer and the next grid.
    static constexpr int kFeedbackFrames = 40;

    MiniGameFindDiffScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameFindDiffScene* create();
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void touchesBegan(const engine::TouchSet& touches) override;

    void InitPicMatrix(int rows, int columns);
    void confirmRuleDifId();
    [[nodiscard]] int getPairId();
    void ChangMatrixStyle();
    void GameTimeUpdate();

    [[nodiscard]] const std::vector<engine::Ref<Picture>>& pictures() const { return pictures_; }
    [[nodiscard]] int oddIndex() const { return oddIndex_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] int family() const { return family_; }
    [[nodiscard]] bool isAnswered() const { return feedback_; }
    [[nodiscard]] engine::Sprite* marker() const { return marker_; }

protected:
    bool buildField() override;
    [[nodiscard]] int coins() const override { return score(); }

private:
    engine::Sprite* marker_ = nullptr;
    std::vector<engine::Ref<Picture>> pictures_;
    engine::Size cell_;
    int rows_ = 2, columns_ = 2;
    int level_ = 0;
    finddiff::Cell odd_;
    int oddIndex_ = 0;
    int family_ = -1;
    bool feedback_ = false;
    int feedbackFrames_ = 0;
};
