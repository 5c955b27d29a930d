/*
 * Runs a pair-matching game on a grid of cards in a menu. buildField deals the deck first, then
 * creates the cards, which draw their types from it. A tap goes to selectCardItemMenuCallFunc,
 * which decides whether the card opens a pair or completes one. The verdict comes later, at the
 * end of the second card's turning sequence, where the card itself takes the point and sends both
 * back. Tap handling, animation and the end-of-game check in update meet only in the cards' State,
 * so a state must change at the exact moment its animation step is done.
 */
#include "minigames/CardMemory/MiniGameCardMemoryLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getCardMemoryPath(file);
}

constexpr const char* kBack = "p19.png";
// A turn squeezes the card to a fifth of its width, swaps the picture while it is narrow, and
// widens it again. Face up takes 0.3 + 0.3 + 0.5 = 1.1 seconds with the look, face down 0.6.
constexpr float kHalfTurn = 0.3f, kLook = 0.5f, kNarrow = 0.2f;
/// The grid's pitch, in design points of the large pictures, shown at half size.
constexpr float kImageScale = 0.5f, kPitchX = 125 * kImageScale, kPitchY = 165 * kImageScale;
constexpr int kRows = 4, kColumns = 4;

}  // namespace

const MiniGameSetup MiniGameCardMemoryLayer::kSetup{
    .background = "gamebg.png",
    .backgroundZ = 0,
    .layerZ = 1,
    .hasTimer = false,
    .seconds = 0,
    .highScoreKey = "GAME_TWO_HIGHSCORE",
};

// A card.

MiniGameCardItem* MiniGameCardItem::createCardItem(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Callback action) {
    auto* card = createNode<MiniGameCardItem>(normal, selected, disabled, std::move(action));
    if (card) card->initSprite();
    return card;
}

void MiniGameCardItem::initSprite() {
    state_ = State::FaceDown;
    previous_ = nullptr;
}

void MiniGameCardItem::showPicture(const std::string& file) {
    // Both images change together, so a pressed card does not give away or lose its picture.
    setNormalImage(Sprite::create(file));
    setSelectedImage(Sprite::create(file));
}

// The card stays in Turning through the whole sequence, the look included, so taps on it are
// refused until it settles. Type 0 shows p1.png, type 7 p8.png.
void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previous) {
    previous_ = previous;
    state_ = State::Turning;
    runAction(sequence(scaleTo(kHalfTurn, kNarrow, 1),
                       call([this] { showPicture(picture(numbered("p%d.png", type_ + 1))); }), scaleTo(kHalfTurn, 1, 1),
                       delay(kLook), call([this] {
                           state_ = State::FaceUp;
                           // The first card of a pair comes with null and is not judged. On a
                           // mismatch both cards return to Turning within this same call, so
                           // update never counts the second one as face up.
                           if (previous_ && !isPair(previous_)) {
                               if (game_) game_->mismatched();
                               previous_->turnBack();
                               turnBack();
                           }
                       })));
}

// FaceDown is set only once the card is wide again; until then the tap handler accepts neither
// this card nor the start of a new pair.
void MiniGameCardItem::turnBack() {
    state_ = State::Turning;
    runAction(sequence(scaleTo(kHalfTurn, kNarrow, 1), call([this] { showPicture(picture(kBack)); }),
                       scaleTo(kHalfTurn, 1, 1), call([this] { state_ = State::FaceDown; })));
}

// The game.

Scene* MiniGameCardMemoryLayer::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameCardMemoryLayer* MiniGameCardMemoryLayer::create() {
    return createNode<MiniGameCardMemoryLayer>();
}

bool MiniGameCardMemoryLayer::buildField() {
    addScore(cardmemory::kStartScore);
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    cardMenu_ = Menu::create();
    cardMenu_->setAnchorPoint({0, 0});
    cardMenu_->setPosition(0, 0);
    addChild(cardMenu_, 3);
    // The deck has to be dealt before the cards exist, since each card takes a free entry of it on
    // creation.
    resetCardTypeInfo();
    initAllCardItem();
    return true;
}

void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    const cardmemory::Deck dealt = cardmemory::dealPairs([] { return engine::lrand48(); });
    for (int i = 0; i < cardmemory::kCards; ++i) deck_[i] = {dealt[i], false};
    // Reads every second dealt entry, one for each pair. Halving joins two neighbouring types in
    // one category: 6 and 7 both give 3.
    for (int i = 0; i < cardmemory::kPairs; ++i) cardMemoryPicTypeArry[i] = dealt[2 * i] / 2;
}

bool MiniGameCardMemoryLayer::bTypeSelected(int t) const {
    return std::find(cardMemoryPicTypeArry.begin(), cardMemoryPicTypeArry.end(), t) != cardMemoryPicTypeArry.end();
}

void MiniGameCardMemoryLayer::purchaseFinished(Node*) {}

void MiniGameCardMemoryLayer::restMenu() {
    if (getParent()) getParent()->addChild(MiniGamePurchasePopLayer::scene(300, this), 50);
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    // Centres of the leftmost column and the top row, 1.5 pitches from the middle of the grid:
    // 93.75 points to the left and 123.75 up. Later rows go down from there.
    const float x0 = design_.width * 0.5f - 2 * kPitchX + 0.5f * kPitchX;
    const float y0 = design_.height * 0.4f + 2 * kPitchY - 0.5f * kPitchY;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            MiniGameCardItem* card =
                MiniGameCardItem::createCardItem(picture(kBack), picture(kBack), picture(kBack), nullptr);
            // Set after creation because the callback needs the card's own pointer.
            card->setCallback([this, card](Object*) { selectCardItemMenuCallFunc(card); });
            card->setGame(this);
            card->setTag(row * kColumns + column);
            initCardInfo(card);
            card->setAnchorPoint({0.5f, 0.5f});
            card->setPosition(static_cast<float>(column - 1) * kPitchX + x0, y0 - static_cast<float>(row) * kPitchY);
            cardMenu_->addChild(card);
            cards_.emplace_back(card);
        }
    }
}

// Gives the card a random deck entry among those still free and marks it used, so no entry is
// handed out twice. With no entry left the card keeps the type it had.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<int> free;
    for (int i = 0; i < cardmemory::kCards; ++i) {
        if (!deck_[i].used) free.push_back(i);
    }
    if (free.empty()) return;
    int pick = free[static_cast<size_t>(engine::lrand48() % static_cast<long>(free.size()))];
    deck_[pick].used = true;
    card->initCardPicType(deck_[pick].type);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem* card) {
    using State = MiniGameCardItem::State;
    // Refuses cards that are turning or already up, which also keeps the first card from being
    // tapped again as its own partner.
    if (!isPlaying() || card->state() != State::FaceDown) return;
    // Two cards are out: a new pair may start only when they have settled, either both face down
    // again or both up and matching. A tap before that is dropped, not queued.
    if (first_ && second_) {
        bool turnedBack = first_->state() == State::FaceDown && second_->state() == State::FaceDown;
        bool matched = first_->state() == State::FaceUp && second_->state() == State::FaceUp && first_->isPair(second_);
        if (!turnedBack && !matched) return;
        second_ = nullptr;
        newPair_ = false;
        first_ = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (newPair_) {
        newPair_ = false;
        first_ = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (!second_) {
        // The first card may still be turning here. It began earlier and its turn is as long, so
        // it is up before the second one is judged.
        second_ = card;
        card->turnFrontWithPreItem(first_);
    }
}

void MiniGameCardMemoryLayer::update(float) {
    if (!isPlaying()) return;
    // The last card counts only after its look, so the player sees the final pair before the game
    // ends.
    int faceUp = 0;
    for (const Ref<MiniGameCardItem>& card : cards_) {
        if (card->state() == MiniGameCardItem::State::FaceUp) ++faceUp;
    }
    showScore();
    if (faceUp == cardmemory::kCards || score() <= 0) endGame();
}
