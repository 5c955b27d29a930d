/*
 * Checks that pictures survive decoding, saving and loading, and that broken ones are refused.
 * Small PNG and TIFF fixtures with the same four pixels pin down the exact result of decoding, and
 * a computed gradient goes through save and load. In memory the colours are premultiplied by
 * alpha, four bytes a pixel, and the expected values follow that. Failures must return nothing or
 * false, log one error naming the file, and leave a picture saved earlier as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Image.h"

namespace {

using engine::Image;
using Pixels = std::vector<unsigned char>;

// A 2 x 2 RGBA PNG with straight alpha: opaque red, green at alpha 128, transparent blue, white at alpha 64.
constexpr unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                  0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                  0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44,
                                  0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x18,
                                  0xc0, 0xf4, 0xff, 0xff, 0x0e, 0x00, 0x3f, 0x18, 0x07, 0xba, 0x92, 0xa4, 0x5f,
                                  0x25, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// Each colour is multiplied by alpha / 255: green 255 at alpha 128 becomes 128, white at alpha 64
// becomes 64 in all three channels, and the transparent blue loses its colour altogether.
const Pixels kPremultiplied = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 64, 64, 64, 64};

/// The same four pixels as an uncompressed little-endian TIFF with unassociated alpha.
std::vector<unsigned char> tiffFixture() {
    // The header: little-endian byte order, the TIFF mark 42, and 8 as the offset of the
    // directory, which follows at once.
    std::vector<unsigned char> out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto u16 = [&](unsigned value) {
        out.push_back(value & 0xff);
        out.push_back(value >> 8);
    };
    // Low half first, to match the byte order of the header: 146 is written as 146, 0, 0, 0.
    auto u32 = [&](unsigned value) {
        u16(value & 0xffff);
        u16(value >> 16);
    };
    struct Entry {
        unsigned tag, type, count, value;
    };
    constexpr unsigned kShort = 3, kLong = 4;
    // TIFF wants its tags in ascending order. The zeros at 258 and 273 only hold the place of
    // offsets, which are filled in when the entries are written.
    const Entry entries[] = {
        {256, kShort, 1, 2}, {257, kShort, 1, 2}, {258, kShort, 4, 0}, {259, kShort, 1, 1},
        {262, kShort, 1, 2}, {273, kLong, 1, 0},  {277, kShort, 1, 4}, {278, kShort, 1, 2},
        {279, kLong, 1, 16}, {284, kShort, 1, 1}, {338, kShort, 1, 2},
    };
    const unsigned count = std::size(entries);
    // Header, entry count, 11 entries of 12 bytes and the closing offset: 8 + 2 + 132 + 4 = 146.
    // The four 16-bit sample sizes take 8 bytes there, so the pixels start at 154. Adding an entry
    // moves both by 12.
    const unsigned bitsAt = 8 + 2 + count * 12 + 4;
    const unsigned pixelsAt = bitsAt + 8;
    u16(count);
    for (Entry entry : entries) {
        u16(entry.tag);
        u16(entry.type);
        u32(entry.count);
        unsigned value = entry.tag == 258 ? bitsAt : entry.tag == 273 ? pixelsAt : entry.value;
        // A single short sits in the first two bytes of the four-byte field and is padded with
        // zeros. The other entries fill the field with a long or an offset.
        entry.type == kShort&& entry.count == 1 ? (u16(value), u16(0)) : u32(value);
    }
    // No further directory follows.
    u32(0);
    for (int i = 0; i < 4; ++i) u16(8);
    for (unsigned char byte : {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 64}) out.push_back(byte);
    return out;
}

/// A picture with every kind of pixel: a gradient of colours over a gradient of alpha, premultiplied.
Image gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha runs from 0 in the first column to 255 in the last. Width and height must be
            // at least 2, or the divisions here and below are by zero.
            auto alpha = static_cast<unsigned>(x * 255 / (width - 1));
            // The remainder is taken before the subtraction, so the second colour stays within 0
            // to 255 and cannot wrap below zero.
            for (unsigned value : {static_cast<unsigned>(y * 255 / (height - 1)), 255u - x * 4u % 256u, 200u}) {
                // Adding 127 rounds to the nearest value: 200 at alpha 34 is 26.67 and gives 27.
                // No colour comes out above its alpha, as premultiplied pixels require.
                image.pixels.push_back(static_cast<unsigned char>((value * alpha + 127) / 255));
            }
            image.pixels.push_back(static_cast<unsigned char>(alpha));
        }
    }
    return image;
}

// Works on its own copy, so the caller's picture keeps its alpha. The colours stay as they were
// premultiplied, which makes the first column of a gradient black.
Image opaque(Image image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

// An unreadable file gives an empty vector, which a caller cannot tell from an empty file.
std::vector<unsigned char> fileBytes(const std::string& path) {
    auto bytes = engine::readFile(path);
    return bytes ? *bytes : std::vector<unsigned char>();
}

TEST(Image, DecodesPngAndTiffExactlyWithPremultipliedAlpha) {
    LogCapture log;
    std::vector<unsigned char> tiff = tiffFixture();
    for (auto [name, bytes] : {std::pair{"pixels.png", std::span<const unsigned char>(kPng)},
                               std::pair{"pixels.tif", std::span<const unsigned char>(tiff)}}) {
        SCOPED_TRACE(name);
        auto image = engine::decodeImage(bytes, name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 2);
        EXPECT_EQ(image->height, 2);
        // Both fixtures hold straight alpha and are lossless, so one exact answer serves for the
        // two formats.
        EXPECT_EQ(image->pixels, kPremultiplied);
    }
}

TEST(Image, PngSavedAndLoadedAgainIsTheSame) {
    LogCapture log;
    TempFolder folder;
    Image picture = gradient(16, 9);
    ASSERT_TRUE(engine::saveImagePng(picture, folder / "drawing.png"));
    auto back = engine::loadImageFile(folder / "drawing.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 9);
    // Exact even in the columns of low alpha, where a conversion to straight colours and back
    // would lose most if it rounded badly.
    EXPECT_EQ(back->pixels, picture.pixels);
    // Saving again replaces the file.
    ASSERT_TRUE(engine::saveImagePng(opaque(picture), folder / "drawing.png"));
    EXPECT_EQ(engine::loadImageFile(folder / "drawing.png")->pixels, opaque(picture).pixels);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"drawing.png"});
}

TEST(Image, JpegSavedAndLoadedAgainIsClose) {
    LogCapture log;
    TempFolder folder;
    // JPEG has no alpha channel, so the picture is made opaque before the comparison.
    Image picture = opaque(gradient(32, 24));
    ASSERT_TRUE(engine::saveImageJpeg(picture, folder / "drawing.jpg", 95));
    auto back = engine::loadImageFile(folder / "drawing.jpg");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 32);
    ASSERT_EQ(back->height, 24);
    int worst = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // Keeps the largest difference in any single byte, so one badly wrong pixel cannot hide in
        // an average.
        worst = std::max(worst, std::abs(int(back->pixels[i]) - int(picture.pixels[i])));
    }
    EXPECT_LE(worst, 24);
    // Alpha is not in the file, so the loader has to fill it in as opaque.
    EXPECT_EQ(back->pixels[3], 255);
}

TEST(Image, RefusesCutEmptyAndGarbageBytesNamingTheFile) {
    LogCapture log;
    TempFolder folder;
    ASSERT_TRUE(engine::saveImageJpeg(opaque(gradient(64, 64)), folder / "big.jpg"));
    ASSERT_TRUE(engine::saveImagePng(gradient(64, 64), folder / "big.png"));
    std::vector<unsigned char> jpeg = fileBytes(folder / "big.jpg");
    std::vector<unsigned char> png = fileBytes(folder / "big.png");
    std::vector<unsigned char> tiff = tiffFixture();
    struct Case {
        const char* name;
        std::span<const unsigned char> bytes;
    };
    for (Case bad : {
             // Some of these are nearly whole: "nearly.jpg" lacks just the two-byte end marker and
             // "noend.png" the 12-byte closing chunk. They must be refused too, though the picture
             // data before the cut is there. "half.tif" loses 8 of its 16 pixel bytes. The spans
             // look into the vectors above, which must stay unchanged meanwhile.
             Case{"half.jpg", std::span(jpeg).first(jpeg.size() / 2)},
             Case{"nearly.jpg", std::span(jpeg).first(jpeg.size() - 2)},
             Case{"header.jpg", std::span(jpeg).first(20)},
             Case{"half.png", std::span(png).first(png.size() / 2)},
             Case{"noend.png", std::span(png).first(png.size() - 12)},
             Case{"header.png", std::span(kPng).first(20)},
             Case{"half.tif", std::span(tiff).first(tiff.size() - 8)},
             Case{"empty.png", {}},
             Case{"text.png", std::span(reinterpret_cast<const unsigned char*>("not a picture"), 13)},
         }) {
        SCOPED_TRACE(bad.name);
        EXPECT_FALSE(engine::decodeImage(bad.bytes, bad.name));
        log.expectOneError(bad.name);
    }
}

TEST(Image, LoadsPackagedPicturesAndReportsMissingOnes) {
    LogCapture log;
    TempFolder folder;
    folder.write("MiniGames/UICommon/pixels.png", kPng);
    // The root is shared by the process, so it is set here before anything is loaded by its
    // packaged name.
    engine::FileUtils::instance().setResourceRoot(folder.path());
    auto image = engine::loadImage("MiniGames/UICommon/pixels.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, kPremultiplied);
    EXPECT_FALSE(engine::loadImage("MiniGames/UICommon/none.png"));
    log.expectOneError("none.png");
}

TEST(Image, FailedSaveIsReportedAndKeepsTheOldFile) {
    LogCapture log;
    TempFolder folder;
    Image picture = gradient(4, 4);
    EXPECT_FALSE(engine::saveImagePng(picture, folder / "missing/drawing.png"));
    log.expectOneError("missing/drawing.png");
    EXPECT_FALSE(engine::saveImageJpeg(picture, folder / "missing/drawing.jpg"));
    log.expectOneError("missing/drawing.jpg");
    // The folder exists this time. The save fails because the picture has no pixels.
    EXPECT_FALSE(engine::saveImagePng(Image{}, folder / "nothing.png"));
    log.expectOneError("nothing.png");

    ASSERT_TRUE(engine::saveImagePng(picture, folder / "drawing.png"));
    std::vector<unsigned char> saved = fileBytes(folder / "drawing.png");
    engine::setWriteStageHook([](engine::WriteStage stage) { return stage != engine::WriteStage::HalfWritten; });
    // The opaque copy differs from the saved picture, so a replaced or half-written file would
    // show in the comparison below. The check is an EXPECT, so the test goes on to remove the hook
    // even when it fails, which matters because no fixture does it here.
    EXPECT_FALSE(engine::saveImagePng(opaque(picture), folder / "drawing.png"));
    engine::setWriteStageHook({});
    log.expectOneError("drawing.png");
    EXPECT_EQ(fileBytes(folder / "drawing.png"), saved);
}

}  // namespace
