// The fruit flip: a square board of tiles shows two fruits; a tap turns a tile to the other one. A board whose
// tiles all match scores 10, sparkles at its corners and makes way for a new, usually larger, one. A magic star
// solves its board at once; a padlocked tile keeps its fruit.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/ChangeColor/ChangeColorRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameChangeColorScene;

/// One tile of the board.
class Photo : public engine::Sprite {
public:
    enum class Kind { None = 0, ItemA = 1, ItemB = 2, Magic = 3, Locked = 4 };

    bool init(MiniGameChangeColorScene* game, bool light);
    void update(float dt) override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] int item() const { return item_; }
    [[nodiscard]] bool hasSwitchRequest() const { return request_; }
    void requestSwitch() { request_ = true; }

private:
    friend class MiniGameChangeColorScene;
    void show(Kind kind, int item);
    void lock();

    MiniGameChangeColorScene* game_ = nullptr;
    engine::Sprite* itemSprite_ = nullptr;
    engine::Sprite* lockSprite_ = nullptr;
    engine::Sprite* flash_ = nullptr;
    Kind kind_ = Kind::None;
    bool request_ = false;
    int item_ = 0;
};

/// The sparkles at the solved board's corners, turning for half a second before the next board.
class WinEffect : public engine::Sprite {
public:
    static constexpr int kFrames = 30, kTurnEvery = 6;

    bool init(MiniGameChangeColorScene* game);
    void update(float dt) override;
    /// A sparkle on the tile centre `at` of corner `corner` (1 top left, 2 top right, 3 bottom right, 4 bottom left).
    void addCorner(int corner, int phase, engine::Vec2 at);
    void start();
    [[nodiscard]] bool isActive() const { return active_; }

private:
    struct Corner {
        engine::Sprite* sprite = nullptr;
        int number = 0, phase = 1;
    };
    MiniGameChangeColorScene* game_ = nullptr;
    std::vector<Corner> corners_;
    int counter_ = 0;
    bool active_ = false;
};

class MiniGameChangeColorScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    static constexpr int kFrameTurn = 18;

    MiniGameChangeColorScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameChangeColorScene* create();

    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void touchesBegan(const engine::TouchSet& touches) override;

    void GetPhotoId();
    void ConfirmMatrixRule();
    void InitPhotoMatrix();
    void ChangMatrix();
    void ChangeAllPhoto();
    void IsAllSamePhoto();
    void GameTimeUpdate();
    void FrameUpdate();
    /// The win effect has run: the next board.
    void nextBoard();
    /// Another pause after a solved board, which the game does not use: the sparkles come after 12 frames and the
    /// next board 84 frames later.
    void WinEffectUpdate();

    [[nodiscard]] int itemA() const { return itemA_; }
    [[nodiscard]] int itemB() const { return itemB_; }
    [[nodiscard]] int boardNumber() const { return boardNumber_; }
    [[nodiscard]] const changecolor::Board& board() const { return board_; }
    [[nodiscard]] const changecolor::Plan& plan() const { return plan_; }
    [[nodiscard]] bool isSolved() const { return solved_; }
    void setSolved() { solved_ = true; }
    [[nodiscard]] const std::vector<engine::Ref<Photo>>& tiles() const { return tiles_; }
    /// The tile of `row` (0 at the bottom) and `column`, or null.
    [[nodiscard]] Photo* tileAt(int row, int column) const;

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;
    [[nodiscard]] int coins() const override { return score(); }

private:
    engine::Ref<engine::Layer> frameLayer_;
    engine::Sprite* frame_ = nullptr;
    engine::Size tileSize_;
    std::vector<engine::Ref<Photo>> tiles_;
    changecolor::Plan plan_;
    changecolor::Board board_;
    int boardNumber_ = 1;
    int itemA_ = 0, itemB_ = 0;
    int framePicture_ = 1, frameCounter_ = 0;
    bool solved_ = false;
    engine::Ref<WinEffect> winEffect_;
    int winPause_ = 0;
};
