// The memory game: sixteen cards face down hide eight pairs. Two turned up that match stay up; a mismatch turns
// both back and costs a point of the 60 the game starts with. All cards up, or no points left, ends it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/Menu.h"
#include "minigames/CardMemory/CardMemoryRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameCardMemoryLayer;

/// One card of the deck before the cards take their pictures.
struct CarTpye {
    int type = 255;
    bool used = false;
};

class MiniGameCardItem : public engine::MenuItemImage {
public:
    enum class State { FaceUp = 0, FaceDown = 1, Turning = 2 };

    [[nodiscard]] static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                                          const std::string& disabled, Callback action);
    virtual void initSprite();

    /// Turns face up; with `previous`, the first card of the pair, the match is judged once it has turned.
    void turnFrontWithPreItem(MiniGameCardItem* previous);
    void turnBack();
    [[nodiscard]] bool isPair(const MiniGameCardItem* other) const { return other && other->type_ == type_; }
    void initCardPicType(int type) { type_ = type; }

    void setGame(MiniGameCardMemoryLayer* game) { game_ = game; }
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] int type() const { return type_; }

private:
    void showPicture(const std::string& file);

    MiniGameCardMemoryLayer* game_ = nullptr;
    MiniGameCardItem* previous_ = nullptr;
    State state_ = State::FaceDown;
    int type_ = 0;
};

class MiniGameCardMemoryLayer : public MiniGamePlayLayer, public MiniGamePurchaseFinishedDelegate {
public:
    static const MiniGameSetup kSetup;

    MiniGameCardMemoryLayer() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameCardMemoryLayer* create();
    void update(float dt) override;

    void resetCardTypeInfo();
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(MiniGameCardItem* card);
    /// Whether the deck holds a pair of category `t`.
    [[nodiscard]] bool bTypeSelected(int t) const;
    /// The coin pop-up has spent its coins: the game has nothing to unlock.
    void purchaseFinished(engine::Node* node) override;
    /// The coin pop-up over the game; nothing in play opens it.
    void restMenu();
    /// A mismatch has been seen: one point less.
    void mismatched() { addScore(-1); }

    [[nodiscard]] const std::vector<engine::Ref<MiniGameCardItem>>& cards() const { return cards_; }

protected:
    bool buildField() override;
    [[nodiscard]] int coins() const override { return cardmemory::coinsFor(score()); }

private:
    /// The deck's picture types, and which of them a card has taken; the categories of its pairs.
    std::array<CarTpye, cardmemory::kCards> deck_{};
    std::array<int, cardmemory::kPairs> cardMemoryPicTypeArry{};
    engine::Menu* cardMenu_ = nullptr;
    std::vector<engine::Ref<MiniGameCardItem>> cards_;
    MiniGameCardItem* first_ = nullptr;
    MiniGameCardItem* second_ = nullptr;
    bool newPair_ = true;
};
