// The memory game played by taps on its cards: pairs stay up, a mismatch turns both back and costs a point, taps
// on turning cards are ignored, the coin pop-up over the table spends the coins and tells the game, and a cleared
// table ends the game with its score kept as the best.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "PlayedGame.h"
#include "engine/core/Random.h"
#include "engine/storage/UserDefaults.h"
#include "minigames/CardMemory/MiniGameCardMemoryLayer.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/Pictures.h"

namespace {

using Card = MiniGameCardItem;

// Starts each test on a freshly dealt table after the count-down, with no card turned yet. The
// cards belong to the layer, and the tests only borrow pointers to them.
class CardMemory : public testing::Test {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameCardMemoryLayer");
        layer_ = played::find<MiniGameCardMemoryLayer>();
        ASSERT_TRUE(layer_);
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300)) << "the count-down";
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    void tap(Card* card) { game_->tap(played::centre(*game_, card)); }
    /// Two cards that hold different pictures.
    [[nodiscard]] std::pair<Card*, Card*> mismatch() const {
        // The first card is compared with the others in table order. Two nulls come back if
        // nothing differs, so the caller asserts on both.
        const auto& cards = layer_->cards();
        for (const auto& other : cards) {
            if (!cards[0]->isPair(other.get())) return {cards[0].get(), other.get()};
        }
        return {nullptr, nullptr};
    }
    /// A turn up, a look and a turn back are over.
    void settle() { game_->step(110); }

    std::unique_ptr<drive::Harness> game_;
    MiniGameCardMemoryLayer* layer_ = nullptr;
};

// The deal is checked before any shuffling: cards 0 and 1 are a pair, 2 and 3 the next, and so on.
// Reseeding the engine makes each deal repeatable, so a failure can be traced to its seed.
TEST(CardMemoryRules, EveryDealHoldsEightPairsOfEightCategories) {
    for (std::uint64_t seed : {1, 2, 3, 99, 12345}) {
        engine::seedRandom(seed);
        cardmemory::Deck deck = cardmemory::dealPairs([] { return engine::lrand48(); });
        std::map<int, int> categories;
        for (int i = 0; i < cardmemory::kCards; i += 2) {
            EXPECT_EQ(deck[i], deck[i + 1]) << "a pair shows one picture";
            EXPECT_GE(deck[i], 0);
            EXPECT_LE(deck[i], 17);
            // Two neighbouring pictures belong to one category, so halving the picture number
            // gives it: 4 and 5 are both category 2. Numbers 0 to 17 make nine categories, of
            // which a deal uses eight.
            ++categories[deck[i] / 2];
        }
        EXPECT_EQ(categories.size(), 8u) << "no two pairs of one fruit, seed " << seed;
    }
}

// Half the score is rounded down before the floor applies: 41 gives 20, while 9 gives 4 and is
// raised to 5.
TEST(CardMemoryRules, CoinsAreHalfTheScoreButNeverFewerThanFive) {
    struct Case {
        int score, coins;
    };
    for (Case c : {Case{60, 30}, {41, 20}, {10, 5}, {9, 5}, {0, 5}}) {
        EXPECT_EQ(cardmemory::coinsFor(c.score), c.coins) << c.score;
    }
}

TEST_F(CardMemory, TheTableLiesInFourRowsOfFourFaceDown) {
    ASSERT_EQ(layer_->cards().size(), 16u);
    // Card 0 is at the top left and card 15 at the bottom right, with y growing upwards. The four
    // corner values fix the spacing: 187.5 over three gaps is 62.5 across, and 247.5 over three is
    // 82.5 down.
    EXPECT_NEAR(layer_->cards()[0]->getPositionX(), 66.25f, 0.01f);
    EXPECT_NEAR(layer_->cards()[0]->getPositionY(), 315.75f, 0.01f);
    EXPECT_NEAR(layer_->cards()[15]->getPositionX(), 253.75f, 0.01f);
    EXPECT_NEAR(layer_->cards()[15]->getPositionY(), 68.25f, 0.01f);
    EXPECT_EQ(game_->findSprite("MiniGames/CardMemory/p19.png", 15).has_value(), true);
    EXPECT_EQ(layer_->score(), 60);
    int categories = 0;
    for (int t = 0; t < cardmemory::kCategories; ++t) categories += layer_->bTypeSelected(t) ? 1 : 0;
    EXPECT_EQ(categories, 8);
    // The layer's record of chosen categories must agree with the cards that are really on the
    // table.
    for (const auto& card : layer_->cards()) EXPECT_TRUE(layer_->bTypeSelected(card->type() / 2));
}

TEST_F(CardMemory, AMismatchTurnsBothBackAndCostsAPointWhileTapsOnTurningCardsAreIgnored) {
    auto [a, b] = mismatch();
    ASSERT_TRUE(a && b);
    tap(a);
    tap(a);  // again, while it turns
    tap(b);
    // The loop does not stop at a match, so this ends up as the last card on the table outside the
    // pair.
    Card* third = nullptr;
    for (const auto& card : layer_->cards()) {
        if (card.get() != a && card.get() != b) third = card.get();
    }
    tap(third);  // the pair is still turning
    EXPECT_EQ(third->state(), Card::State::FaceDown);
    EXPECT_EQ(a->state(), Card::State::Turning);
    settle();
    EXPECT_EQ(a->state(), Card::State::FaceDown);
    EXPECT_EQ(b->state(), Card::State::FaceDown);
    // One point is lost for the pair as a whole. The second tap on the first card and the tap on
    // the third cost nothing.
    EXPECT_EQ(layer_->score(), 59);

    // A new pair starts after the turned-back one.
    tap(third);
    game_->step(5);
    EXPECT_EQ(third->state(), Card::State::Turning);
}

TEST_F(CardMemory, TheCoinPopUpOverTheTableSpendsTheCoinsAndTellsTheGame) {
    // With 400 coins and a price of 300, exactly 100 must be left after the purchase.
    engine::UserDefaults::instance().setIntegerForKey("F_GAME_COIN", 400);
    // Earlier sounds are dropped so that the count of button.wav below covers the pop-up alone.
    game_->forget();
    layer_->restMenu();
    game_->step(40);
    auto* pop = played::find<MiniGamePurchasePopLayer>();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->price(), 300);
    // The cast turns the layer into its delegate base, which may lie at another address within the
    // object, so that like pointers are compared.
    EXPECT_EQ(pop->delegate(), static_cast<MiniGamePurchaseFinishedDelegate*>(layer_)) << "the game hears of it";
    ASSERT_TRUE(game_->tap("MiniGames/UICommon/unlock1.png"));
    game_->step();
    EXPECT_FALSE(played::find<MiniGamePurchasePopLayer>());
    EXPECT_EQ(game_->store().at("F_GAME_COIN").asInt(), 100);
    EXPECT_EQ(std::count(game_->sounds().begin(), game_->sounds().end(), "button.wav"), 1);
    // The game plays on as it was, with no card turned by the tap on the pop-up.
    EXPECT_TRUE(layer_->isPlaying());
    EXPECT_EQ(layer_->score(), 60);
    for (const auto& card : layer_->cards()) EXPECT_EQ(card->state(), Card::State::FaceDown);
    tap(layer_->cards()[0].get());
    game_->step(5);
    EXPECT_EQ(layer_->cards()[0]->state(), Card::State::Turning);
}

TEST_F(CardMemory, APerfectGameEndsWithSixtyThirtyCoinsAndTheBestScore) {
    std::map<int, std::vector<Card*>> pairs;
    // Grouping by type finds the pairs without turning a card, which lets the game be played with
    // no mismatch.
    for (const auto& card : layer_->cards()) pairs[card->type()].push_back(card.get());
    ASSERT_EQ(pairs.size(), 8u);
    for (auto& [type, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u);
        tap(cards[0]);
        tap(cards[1]);
        // Taps on a third card are ignored while a pair is turning, so each pair has to come to
        // rest before the next is tapped.
        settle();
        EXPECT_EQ(cards[1]->state(), Card::State::FaceUp);
        // Types count from 0 and picture files from 1, so type 0 shows p1.png.
        EXPECT_TRUE(game_->findSprite("MiniGames/CardMemory/" + minigames::numbered("p%d.png", type + 1)));
    }
    game_->step();
    EXPECT_EQ(layer_->state(), MiniGameState::Over);
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    // No mismatch means that the full starting score of 60 is kept, and half of it gives the 30
    // coins.
    EXPECT_EQ(result->score(), 60);
    EXPECT_EQ(result->coins(), 30);
    EXPECT_EQ(result->highScore(), 60);
    EXPECT_EQ(game_->store().at("GAME_TWO_HIGHSCORE").asInt(), 60);
}

}  // namespace
