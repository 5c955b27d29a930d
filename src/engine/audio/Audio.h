// Music and sound effects. Every call works without an audio device (the game then plays silently), and a sound
// that cannot be read is silence and one error naming its file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    /// Voices sounding at once. When all are busy the oldest one-shot gives way.
    static constexpr int kVoices = 16;
    /// Voices one effect may hold: a sound started anew every frame replaces itself instead of the others.
    static constexpr int kVoicesPerEffect = 4;

    static Audio& instance();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Names are packaged names of sound files (WAV, MP3).
    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Continues paused music; music that was stopped, or never started, stays silent.
    void resumeBackgroundMusic();
    /// Starts the music again from its beginning, if any is playing or paused.
    void rewindBackgroundMusic();
    [[nodiscard]] bool isBackgroundMusicPlaying();
    /// 0 to 1.
    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float backgroundMusicVolume() const;

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    /// Returns the voice's id, which stays unique while the process lives; 0 when the sound cannot be read.
    unsigned playEffect(const std::string& name, bool loop = false);
    /// Ids that are unknown or whose sound has ended are ignored.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    [[nodiscard]] bool isEffectPlaying(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    /// 0 to 1, for every effect, those already sounding too.
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const;

    /// Told the name of every effect and music started, with a device or without.
    void setPlayObserver(std::function<void(std::string_view name)> observer);
    /// Whether sound reaches a device; opens it on first use.
    [[nodiscard]] bool hasDevice();
    /// Stops everything, forgets what was loaded and closes the device. The next call opens it again.
    void end();

private:
    Audio();
    ~Audio();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
