/*
 * Checks a cache that keeps downloaded bytes in a folder, one file for each URL, named by a digest
 * of that URL. The tests follow the data from raw bytes written and read back, through textures
 * decoded from those files, to pictures saved as PNG. The manager is one shared object, so each
 * test points it at its own temporary folder first and clears the texture cache afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/LogCapture.h"
#include "engine/PngHeader.h"
#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/CacheManager.h"

namespace {

using QZSupports::QZCacheManager;

constexpr const char* kUrl = "http://example.com/pizza.png";

// All eight pixels are the same opaque red, four bytes each, so the data holds 4 x 2 x 4 = 32
// bytes.
engine::Image checkerboard() {
    engine::Image image{4, 2, {}};
    for (int i = 0; i < 8; ++i) image.pixels.insert(image.pixels.end(), {255, 0, 0, 255});
    return image;
}

std::vector<unsigned char> pngBytes(const TempFolder& folder) {
    EXPECT_TRUE(engine::saveImagePng(checkerboard(), folder / "picture.png"));
    return *engine::readFile(folder / "picture.png");
}

class CacheManager : public testing::Test {
protected:
    void SetUp() override { cache->setCachePath(folder.path()); }
    void TearDown() override {
        // Textures are cached by the URL's digest and the tests share kUrl, so one left behind
        // could answer the next test without its file being read.
        engine::TextureCache::instance().removeAllTextures();
        engine::autoreleasePool::drain();
    }

    LogCapture log;
    TempFolder folder;
    QZCacheManager* cache = QZCacheManager::shareManager();
};

TEST_F(CacheManager, NamesEachURLsFileByItsDigest) {
    EXPECT_EQ(QZCacheManager::keyForURL(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QZCacheManager::keyForURL("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(cache->fullFilePathForURL("abc"), folder / "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(QZCacheManager::keyForURL(kUrl), QZCacheManager::keyForURL("http://example.com/pizza.PNG"));
}

TEST_F(CacheManager, KeepsBytesByURLUntilDeleted) {
    // The length is given because the text holds a zero byte: 5 + 1 + 6 = 12. Built from the
    // literal alone, the string would end after "crust".
    const std::string bytes("crust\0cheese", 12);
    EXPECT_TRUE(cache->writeDataForKey(kUrl, bytes));
    EXPECT_EQ(folder.names(), std::vector<std::string>{QZCacheManager::keyForURL(kUrl)});

    std::size_t length = 0;
    auto data = cache->getDataForKey(kUrl, length);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), length), bytes);
    std::string appended = "old:";
    // This overload appends to the string and keeps what was there.
    EXPECT_TRUE(cache->getDataForKey(kUrl, appended));
    EXPECT_EQ(appended, "old:" + bytes);

    EXPECT_TRUE(cache->deleteDataForKey(kUrl));
    EXPECT_FALSE(cache->deleteDataForKey(kUrl));
    // A miss is no error.
    EXPECT_FALSE(cache->getDataForKey(kUrl, length));
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(cache->getDataForKey(kUrl, appended));

    // Writing nothing succeeds, but the empty entry then reads as a miss.
    EXPECT_TRUE(cache->writeDataForKey(kUrl, ""));
    EXPECT_FALSE(cache->getDataForKey(kUrl, appended));
    cache->setCachePath(folder / "no/such/folder/");
    EXPECT_FALSE(cache->writeDataForKey(kUrl, bytes));
}

// A download cut short leaves half a picture, which must not show; once the whole picture is there it does.
TEST_F(CacheManager, TexturesComeOnlyFromWholePictures) {
    const std::vector<unsigned char> png = pngBytes(folder);
    // The folder already holds picture.png, but that name is no URL's digest, so the cache still
    // misses.
    EXPECT_EQ(cache->texture2DForURL(kUrl), nullptr);
    EXPECT_FALSE(cache->imageForUrl(kUrl));

    ASSERT_TRUE(cache->writeDataForKey(kUrl, png.data(), png.size() / 2));
    EXPECT_EQ(cache->texture2DForURL(kUrl), nullptr);
    log.expectOneError(QZCacheManager::keyForURL(kUrl));

    ASSERT_TRUE(cache->writeDataForKey(kUrl, png.data(), png.size()));
    engine::Texture* texture = cache->texture2DForURL(kUrl);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->contentSize(), (engine::Size{4, 2}));  // a downloaded picture has a pixel a point
    EXPECT_EQ(engine::TextureCache::instance().textureForKey(QZCacheManager::keyForURL(kUrl)), texture);
    EXPECT_EQ(cache->texture2DForURL(kUrl), texture);
}

TEST_F(CacheManager, SavesPicturesOpaque) {
    engine::Image halfClear = checkerboard();
    // A step of 8 bytes is two pixels, so every other pixel becomes clear black.
    for (std::size_t i = 0; i < halfClear.pixels.size(); i += 8) halfClear.pixels[i + 3] = 0, halfClear.pixels[i] = 0;
    ASSERT_TRUE(cache->saveImageByUrl(halfClear, kUrl));
    EXPECT_EQ(pngColourType(cache->fullFilePathForURL(kUrl)), kPngRgb) << "no alpha channel at all";
    std::optional<engine::Image> saved = cache->imageForUrl(kUrl);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 4);
    for (std::size_t i = 3; i < saved->pixels.size(); i += 4) EXPECT_EQ(saved->pixels[i], 255);
}

}  // namespace
