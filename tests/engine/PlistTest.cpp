/*
 * Tests the reading of XML and binary property lists into a tree of typed values, and the writing
 * of such a tree as XML. An XML sheet and a binary list serve as fixed inputs, whole for the
 * accessors and cut short for the failures. Broken input must give no value and log one error that
 * names the file. The log capture therefore stands first in each test, before anything is parsed.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

namespace {

using engine::PlistValue;

// Views the bytes without copying them, so the text must outlive the span. The callers pass
// literals or parts of them, which last as long as the program.
std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>texture</key><string>edge.png</string>
    <key>frames</key>
    <dict>
        <key>edge01.png</key>
        <dict><key>x</key><integer>2</integer><key>y</key><integer>4</integer>
              <key>width</key><integer>30</integer><key>height</key><integer>-6</integer></dict>
    </dict>
    <key>duration</key><real>-1</real>
    <key>additive</key><true/>
    <key>startColor</key><array><real>1</real><real>0.5</real><integer>0</integer></array>
</dict>
</plist>
)";

// {"name": "oven", "count": -3, "ratio": 0.5, "on": true, "list": [1, "two"]} as a binary property list.
constexpr unsigned char kBinary[] = {
    0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd5, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x0a, 0x0b,
    0x0c, 0x55, 0x63, 0x6f, 0x75, 0x6e, 0x74, 0x54, 0x6c, 0x69, 0x73, 0x74, 0x54, 0x6e, 0x61, 0x6d, 0x65, 0x52,
    0x6f, 0x6e, 0x55, 0x72, 0x61, 0x74, 0x69, 0x6f, 0x13, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfd, 0xa2,
    0x08, 0x09, 0x10, 0x01, 0x53, 0x74, 0x77, 0x6f, 0x54, 0x6f, 0x76, 0x65, 0x6e, 0x09, 0x23, 0x3f, 0xe0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x13, 0x19, 0x1e, 0x23, 0x26, 0x2c, 0x35, 0x38, 0x3a, 0x3e, 0x43, 0x44,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0d, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4d};

TEST(Plist, ReadsASheetWithTypedAccessors) {
    LogCapture log;
    auto sheet = engine::parsePlist(bytesOf(kSheet), "edge.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->type(), PlistValue::Type::Dict);
    EXPECT_EQ(sheet->operator[]("texture").asString(), "edge.png");
    const PlistValue& frame = (*sheet)["frames"]["edge01.png"];
    EXPECT_EQ(frame["x"].asInt(), 2);
    EXPECT_EQ(frame["width"].asInt(), 30);
    EXPECT_EQ(frame["height"].asInt(), -6);
    EXPECT_EQ((*sheet)["frames"].items().size(), 1u);
    EXPECT_EQ((*sheet)["duration"].asReal(), -1.0);
    EXPECT_TRUE((*sheet)["additive"].asBool());
    const PlistValue& color = (*sheet)["startColor"];
    ASSERT_EQ(color.array().size(), 3u);
    EXPECT_EQ(color[1].asReal(), 0.5);
    EXPECT_EQ(color[2].asReal(), 0.0) << "an integer reads as a real";
    // The array has three entries; an index past its end gives a null value instead of failing.
    EXPECT_TRUE(color[7].isNull());
}

TEST(Plist, WrongTypesAndMissingKeysGiveTheDefault) {
    LogCapture log;
    auto sheet = engine::parsePlist(bytesOf(kSheet), "edge.plist");
    ASSERT_TRUE(sheet);
    // The accessors do not convert text to numbers: when the stored type does not fit, the
    // caller's default comes back unchanged.
    EXPECT_EQ((*sheet)["texture"].asInt(7), 7);
    EXPECT_EQ((*sheet)["texture"].asReal(1.5), 1.5);
    EXPECT_TRUE((*sheet)["duration"].asBool(true)) << "a real is no bool";
    EXPECT_EQ((*sheet)["duration"].asInt(9), 9) << "a real is no integer";
    EXPECT_EQ((*sheet)["additive"].asString("no"), "no");
    // A failed lookup gives a null value that can be looked into again, so a chain of keys needs
    // no check between its steps.
    EXPECT_TRUE((*sheet)["missing"]["deeper"].isNull());
    EXPECT_TRUE((*sheet)["texture"]["x"].isNull());
    // Asked for the wrong kind of collection, a value gives an empty one, so a loop over it simply
    // does nothing.
    EXPECT_TRUE((*sheet)["texture"].items().empty());
    EXPECT_TRUE((*sheet)["frames"].array().empty());
    EXPECT_FALSE((*sheet)["frames"].contains("edge02.png"));
}

TEST(Plist, ReadsBinaryLists) {
    LogCapture log;
    auto value = engine::parsePlist(kBinary, "store.bin");
    ASSERT_TRUE(value);
    // Not declared as a dictionary: the first set turns the empty value into one, or the
    // comparison with the parsed dictionary would fail.
    PlistValue expected;
    expected.set("name", "oven");
    expected.set("count", -3);
    expected.set("ratio", 0.5);
    expected.set("on", true);
    expected.set("list", PlistValue::Array{1, "two"});
    EXPECT_EQ(*value, expected);
}

TEST(Plist, WritesXmlThatReadsBackTheSame) {
    LogCapture log;
    PlistValue value;
    value.set("level", 7);
    // Too large for 32 bits, so the number is widened before the shift and the writer and reader
    // must both keep 64 bits.
    value.set("big", std::int64_t{1} << 40);
    value.set("negative", -100);
    // 0.2 has no exact binary form, so the writer must print enough digits for the reader to
    // arrive at the very same double.
    value.set("volume", 0.2);
    value.set("music", false);
    // The ampersand and the angle brackets mean something in XML; written unescaped they would
    // break the document or change the text.
    value.set("name", "Brelo & <friends> \"cook\"");
    value.set("japanese", "ピザ");
    value.set("bytes", PlistValue::Data{0, 1, 2, 255});
    // Empty collections must come back as an empty dictionary and, further down, an empty array,
    // not as null or as each other.
    value.set("empty", PlistValue::Dict{});
    PlistValue list;
    list.append(1);
    list.append(PlistValue::Array{});
    value.set("list", list);
    // Erasing a key that is not there leaves the value as it was.
    value.erase("nothing");
    auto text = engine::writePlistXml(value);
    auto back = engine::parsePlist(text, "written.plist");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
}

TEST(Plist, RefusesEmptyCutAndGarbageBytesNamingTheFile) {
    LogCapture log;
    EXPECT_FALSE(engine::parsePlist({}, "empty.plist"));
    log.expectOneError("empty.plist");
    std::string_view sheet = kSheet;
    // Cut inside a tag, inside a value, and before the closing tags.
    for (size_t length : {sheet.size() / 3, sheet.find("edge.png") + 3, sheet.rfind("</dict>")}) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(engine::parsePlist(bytesOf(sheet.substr(0, length)), "cut.plist"));
        // Checked in every pass, so each cut must log exactly one error of its own.
        log.expectOneError("cut.plist");
    }
    // A binary list ends in a trailer that tells where its objects are. Cut to 60 bytes, it still
    // starts correctly but has other bytes in the trailer's place.
    EXPECT_FALSE(engine::parsePlist(std::span(kBinary).first(60), "cut.bin"));
    log.expectOneError("cut.bin");
    // Plain text, XML with an unclosed dictionary, the start of another format, and a binary
    // signature with nothing usable behind it.
    for (std::string_view garbage : {"hello", "<plist><dict><key>a</key></plist>", "\x89PNG\r\n", "bplist00xyz"}) {
        SCOPED_TRACE(garbage);
        EXPECT_FALSE(engine::parsePlist(bytesOf(garbage), "garbage.plist"));
        log.expectOneError("garbage.plist");
    }
}

TEST(Plist, LoadsPackagedLists) {
    LogCapture log;
    TempFolder folder;
    folder.write("MiniGames/UICommon/edge.plist", kSheet);
    // Paths given to loadPlist count from this root, so it must point at the temporary folder
    // before the first load.
    engine::FileUtils::instance().setResourceRoot(folder.path());
    auto sheet = engine::loadPlist("MiniGames/UICommon/edge.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ((*sheet)["texture"].asString(), "edge.png");
    // A missing file ends like broken bytes: no value and one error with the file's name.
    EXPECT_FALSE(engine::loadPlist("MiniGames/UICommon/none.plist"));
    log.expectOneError("none.plist");
}

}  // namespace
