// The driver's commands and answers, as scripts outside the repository rely on them.
#include <gtest/gtest.h>

#include <sstream>

#include "Board.h"
#include "drive/Protocol.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"

namespace {

using Json = nlohmann::ordered_json;

/// Runs a script through the driver's loop; one parsed answer a command.
std::vector<Json> serve(drive::Harness& harness, const std::string& script) {
    // Answers keep the order of the commands, so tests can index them. An output line that is not
    // valid JSON, even an empty one, makes Json::parse throw and fails the calling test.
    std::istringstream in(script);
    std::ostringstream out;
    drive::serve(harness, in, out);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
}

class ProtocolTest : public testing::Test {
protected:
    // Declaration order matters: harness_ is built from options naming package_, and protocol_
    // from harness_, so each must exist before the next and outlive it.
    board::Package package_;
    drive::Harness harness_{board::options(package_)};
    drive::Protocol protocol_{harness_};

    // Hands one line straight to the protocol, past the loop that serve() runs.
    Json ask(std::string_view line) { return Json::parse(protocol_.answer(line)); }
};

TEST_F(ProtocolTest, EveryCommandAnswersOneLineAndBlankLinesNone) {
    std::string shot = (package_.path() / "frame one.png").string();
    auto answers = serve(harness_,
                         "step 2\n\ndown 0 100 100\nstep 1\nmove 0 101 100\nup 0 101 100\ncancel 1 5 5\n"
                         "back\ntilt 0.5 0 -1\nbackground\nforeground\nlose-context\n  step 0  \r\nshot " +
                             shot + "\nstate\n");
    // Fifteen lines of script, one of them blank, give fourteen answers. The indented "step 0"
    // ending in a carriage return counts as a plain command, and the space in "frame one.png"
    // stays part of the path.
    ASSERT_EQ(answers.size(), 14u);
    for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answers[0], (Json{{"ok", true}}));
    auto picture = engine::loadImageFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 960);
}

TEST_F(ProtocolTest, BadInputAnswersAnErrorAndTheDriverCarriesOn) {
    // Covers an unknown word, then missing, surplus, negative, fractional and non-numeric
    // arguments, and a path in a folder that does not exist.
    const char* kBad[] = {
        "jump",     "step",      "step -1",    "step 1 2",       "step 1.5",
        "down 0 1", "up x 1 1",  "move 0 1 y", "tilt 1 2 nan",   "tilt 1 2",
        "back 1",   "state now", "shot",       "lose-context 2", "shot /nonexistent-folder/x.png",
    };
    for (const char* line : kBad) {
        Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
        EXPECT_EQ(answer.size(), 2u) << line;
    }
    EXPECT_EQ(ask("step 1")["ok"], true);
}

TEST_F(ProtocolTest, AShotBeforeTheFirstFrameIsAnError) {
    EXPECT_EQ(ask("shot x.png"), (Json{{"ok", false}, {"error", "no frame drawn yet"}}));
    EXPECT_EQ(ask("state")["scene"], "");
}

TEST_F(ProtocolTest, StateShowsTheSceneAndWhatHappenedSinceTheLastState) {
    ask("step 1");
    ask("down 0 100 100");
    ask("up 0 100 100");
    ask("back");
    ask("step 1");
    engine::logError("a fault");
    Json state = ask("state");
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"ok", "scene", "draw_calls", "sprites", "sounds", "host", "errors", "store"}));
    EXPECT_EQ(state["scene"], "BoardScene");
    EXPECT_EQ(state["draw_calls"], 1);
    ASSERT_EQ(state["sprites"].size(), 4u);
    // The box is a corner followed by width and height: 80 + 40 / 2 and 90 + 20 / 2 give (100,
    // 100), the point touched above.
    EXPECT_EQ(state["sprites"][0], (Json{{"picture", "button.png"}, {"box", {80, 90, 40, 20}}, {"opacity", 255}}));
    EXPECT_EQ(state["sprites"][3]["opacity"], 0);
    EXPECT_EQ(state["sounds"], Json::array({"tap.wav"}));
    EXPECT_EQ(state["host"], Json::parse(R"([["logEvent", "button"], ["showExitConfirmDlg"]])"));
    EXPECT_EQ(state["errors"], Json::array({"a fault"}));
    EXPECT_EQ(state["store"], (Json{{"TAPS", 1}}));

    // Reading the state empties the sounds, host calls and errors gathered so far; the store is a
    // standing value and comes back unchanged.
    Json again = ask("state");
    EXPECT_TRUE(again["sounds"].empty() && again["host"].empty() && again["errors"].empty());
    EXPECT_EQ(again["store"], state["store"]);
}

TEST(ProtocolSeedTest, TheSameSeedAndCommandsGiveTheSameAnswersAndPixels) {
    board::Package package;
    // Both runs with seed 5 use the same file name, so the file is removed after reading and the
    // second run cannot pick up the picture of the first. A picture that fails to load becomes an
    // empty vector.
    auto run = [&](std::uint64_t seed) {
        drive::Harness harness(board::options(package, seed));
        std::string file = (package.path() / ("seed" + std::to_string(seed) + ".png")).string();
        auto answers = serve(harness, "step 3\ndown 0 100 100\nup 0 100 100\nstep 2\nstate\nshot " + file + "\n");
        auto picture = engine::loadImageFile(file);
        std::filesystem::remove(file);
        return std::pair(answers, picture ? picture->pixels : std::vector<unsigned char>{});
    };
    auto first = run(5), second = run(5), other = run(6);
    // Without this check, two failed shots would compare equal as empty vectors.
    EXPECT_FALSE(first.second.empty());
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second);
    // Another seed puts the ball elsewhere.
    EXPECT_NE(first.first[4]["sprites"], other.first[4]["sprites"]);
    EXPECT_FALSE(first.second == other.second);
}

TEST(ProtocolStoreTest, EveryKindOfStoredValueBecomesJson) {
    engine::PlistValue::Dict dict{{"flag", true}, {"count", 3}, {"ratio", 0.5}, {"name", "Brelo"}};
    engine::PlistValue value(dict);
    value.set("bytes", engine::PlistValue::Data{'M', 'a', 'n'});
    value.set("list", engine::PlistValue::Array{1, "two"});
    // Data turns into Base64: the three bytes of "Man" fill one group of four characters. The keys
    // are expected in alphabetical order, as ordered_json compares the order of members too.
    EXPECT_EQ(drive::toJson(value), Json::parse(R"({"bytes": "TWFu", "count": 3, "flag": true, "list": [1, "two"],
                                                   "name": "Brelo", "ratio": 0.5})"));
    // Two bytes leave the group one character short, hence the padding.
    EXPECT_EQ(drive::toJson(engine::PlistValue::Data{'M', 'a'}), "TWE=");
}

}  // namespace
