/*
 * Checks the audio engine through its public calls: effects addressed by ids, one piece of
 * background music, sounds that cannot be read, and running without a device. The fixture writes
 * generated WAV files into a temporary folder and makes it the resource root, so sounds are found
 * there by name. Audio is a single shared instance, so each test ends it on the way out and the
 * next one starts afresh. An observer records the names of sounds that start, which lets tests
 * tell a real start from a preload or a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"

namespace {

using engine::Audio;

/// A 16-bit mono WAV of quiet noise, long enough to sound through any test.
std::vector<unsigned char> wav(int seconds = 10) {
    // Two bytes a sample: ten seconds give 80000 samples and 160000 bytes of data.
    const std::uint32_t rate = 8000, samples = rate * seconds, dataSize = samples * 2;
    std::vector<unsigned char> out;
    // Copies just the four letters, without the terminating zero of the literal.
    auto text = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    auto number = [&](std::uint32_t value, int bytes) {
        // WAV numbers are little-endian, so the lowest byte goes first.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    text("RIFF");
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    number(36 + dataSize, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(rate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; they must agree with the
    // rate and the single channel above.
    number(rate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataSize, 4);
    // Values run from 0 to 63 out of a 16-bit range of 32767, which keeps the noise quiet.
    for (std::uint32_t i = 0; i < samples; ++i) number(static_cast<std::uint16_t>((i * 37) % 64), 2);
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<unsigned char> sound = wav();
        for (const char* name : {"game.wav", "tick.wav", "cheer.wav", "loop.wav", "a.wav", "b.wav", "c.wav", "d.wav",
                                 "e.wav", "f.wav", "g.wav", "h.wav"}) {
            folder.write(name, sound);
        }
        folder.write("broken.mp3", "this is no sound");
        engine::FileUtils::instance().setResourceRoot(folder.path());
        // The name arrives as a view, so it is copied into a string to outlast the call.
        audio.setPlayObserver([this](std::string_view name) { started.emplace_back(name); });
    }
    void TearDown() override {
        // The observer captures this fixture while Audio lives on, so it is taken away before the
        // fixture goes.
        audio.setPlayObserver({});
        audio.end();
    }

    LogCapture log;
    TempFolder folder;
    Audio& audio = Audio::instance();
    std::vector<std::string> started;
};

TEST_F(AudioTest, EffectsPlayStopAndPauseByTheirIds) {
    ASSERT_TRUE(audio.hasDevice());
    audio.preloadEffect("cheer.wav");
    unsigned cheer = audio.playEffect("cheer.wav");
    unsigned loop = audio.playEffect("loop.wav", true);
    ASSERT_NE(cheer, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_NE(cheer, loop);
    EXPECT_TRUE(audio.isEffectPlaying(cheer));
    audio.pauseEffect(cheer);
    EXPECT_TRUE(audio.isEffectPlaying(cheer)) << "a paused voice keeps its place";
    audio.resumeEffect(cheer);
    audio.stopEffect(cheer);
    EXPECT_FALSE(audio.isEffectPlaying(cheer));
    // Stopping a voice twice, an unknown id or the id 0 must do nothing, and above all leave the
    // loop playing.
    audio.stopEffect(cheer);
    audio.stopEffect(12345);
    audio.stopEffect(0);
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(1.5f);
    // Volumes above 1 are cut back to 1.
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    // Unloading a sound also stops the voice that plays it; playing it again loads it anew.
    audio.unloadEffect("loop.wav");
    EXPECT_FALSE(audio.isEffectPlaying(loop));
    unsigned again = audio.playEffect("loop.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(again));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(again));
    // Only starts are recorded: the preload and the resume of cheer.wav add no entry.
    EXPECT_EQ(started, (std::vector<std::string>{"cheer.wav", "loop.wav", "loop.wav"}));
}

TEST_F(AudioTest, TheOldestOneShotGivesWayWhenEveryVoiceIsBusy) {
    const char* names[] = {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav", "g.wav", "h.wav"};
    // Decoded first, so that no sound can run out on a slow machine while the later ones are still being read.
    for (const char* name : names) audio.preloadEffect(name);
    for (const char* name : {"loop.wav", "cheer.wav", "tick.wav"}) audio.preloadEffect(name);
    // The loop takes the first voice and the one-shots fill the rest. Going round eight names
    // spreads them, so the limit on voices per effect does not come into play before every voice
    // is busy.
    unsigned loop = audio.playEffect("loop.wav", true);
    std::vector<unsigned> ids;
    for (int i = 1; i < Audio::kVoices; ++i) ids.push_back(audio.playEffect(names[i % 8]));
    for (unsigned id : ids) ASSERT_TRUE(audio.isEffectPlaying(id));

    unsigned cheer = audio.playEffect("cheer.wav");
    ASSERT_NE(cheer, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(cheer));
    EXPECT_FALSE(audio.isEffectPlaying(ids[0])) << "the oldest one-shot";
    EXPECT_TRUE(audio.isEffectPlaying(loop)) << "a loop is older but no one-shot";
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_TRUE(audio.isEffectPlaying(ids[i]));

    // A tick started anew on every frame takes a few voices and then replaces itself, never the cheer.
    std::set<unsigned> ticks;
    for (int frame = 0; frame < 60; ++frame) {
        // Once kVoicesPerEffect ticks sound, a new one takes the place of an earlier tick, though
        // older voices of other sounds are still there.
        unsigned tick = audio.playEffect("tick.wav");
        ASSERT_NE(tick, 0u);
        ASSERT_TRUE(audio.isEffectPlaying(tick));
        ticks.insert(tick);
    }
    EXPECT_EQ(ticks.size(), 60u) << "every id is new";
    EXPECT_TRUE(audio.isEffectPlaying(cheer));
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    auto liveTicks = std::count_if(ticks.begin(), ticks.end(), [&](unsigned id) { return audio.isEffectPlaying(id); });
    EXPECT_EQ(liveTicks, Audio::kVoicesPerEffect);
}

TEST_F(AudioTest, MusicPausesResumesAndStaysStoppedWhenStopped) {
    audio.preloadBackgroundMusic("game.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Preloading starts nothing, so there is no music for resume and rewind to act on.
    audio.resumeBackgroundMusic();
    audio.rewindBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing was playing";
    audio.playBackgroundMusic("game.wav", true);
    audio.setBackgroundMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    // Unlike a paused effect, paused music does not count as playing.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.rewindBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    // Stopping forgets the music, so a resume afterwards cannot bring it back, in contrast to the
    // resume after a pause.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The second entry is the rewind, which counts as a new start; resuming does not.
    EXPECT_EQ(started, (std::vector<std::string>{"game.wav", "game.wav"}));
}

TEST_F(AudioTest, UnreadableSoundsAreSilenceAndOneErrorEach) {
    EXPECT_EQ(audio.playEffect("missing.wav"), 0u);
    log.expectOneError("missing.wav");
    // The failure is remembered, so neither another play nor a preload reports the file again.
    EXPECT_EQ(audio.playEffect("missing.wav"), 0u);
    audio.preloadEffect("missing.wav");
    EXPECT_TRUE(log.takeErrors().empty()) << "reported once";
    EXPECT_EQ(audio.playEffect("broken.mp3"), 0u);
    log.expectOneError("broken.mp3");
    audio.playBackgroundMusic("missing.mp3", true);
    log.expectOneError("missing.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("broken.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A sound that could not be read does not reach the observer.
    EXPECT_TRUE(started.empty());
    EXPECT_NE(audio.playEffect("cheer.wav"), 0u) << "other sounds still play";
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksSilently) {
    // The device has to be closed before the variable changes, so that it is opened anew under the
    // driver name that does not exist.
    audio.end();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string previous = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    EXPECT_FALSE(audio.hasDevice());

    audio.preloadBackgroundMusic("game.wav");
    audio.playBackgroundMusic("game.wav", true);
    audio.setBackgroundMusicVolume(0.2f);
    // The engine keeps track of what would be sounding, so game code that asks for the state gets
    // the same answers as with a device.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.2f);

    unsigned loop = audio.playEffect("loop.wav", true);
    unsigned cheer = audio.playEffect("cheer.wav");
    EXPECT_NE(loop, 0u);
    EXPECT_NE(cheer, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    audio.pauseAllEffects();
    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectPlaying(loop));
    for (int i = 0; i < 40; ++i) EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    EXPECT_EQ(audio.playEffect("missing.wav"), 0u);
    log.expectOneError("missing.wav");
    // One start of the music, the loop, the cheer and 40 ticks. The resume and the missing file
    // add none.
    EXPECT_EQ(started.size(), 43u);

    // Ends the silent state first, so that the next test opens a device under the restored
    // setting.
    audio.end();
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
}

}  // namespace
