/*
 * Plays one piece of music and a limited number of overlapping effects through SDL_mixer, and
 * keeps the same books when no device can be opened, so callers need no separate path for silence.
 * The device is opened when a sound is first loaded or when hasDevice asks, and loaded files are
 * cached by name. An effect takes a voice, whose index is also its mixer channel, and gets an id
 * that holds until the sound ends, is stopped or loses its voice to another. After end() the next
 * load opens the device again.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

int mixerVolume(float volume) {
    // The mixer counts from 0 to 128, so 0.5 becomes 64. Values out of range are clamped here too,
    // so callers may pass a raw volume.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// The decoder reads music while it plays, so its bytes live as long as it does.
struct Music {
    std::string name;
    std::vector<unsigned char> bytes;
    Mix_Music* music = nullptr;

    Music() = default;
    // A copy would free the same decoder twice.
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() {
        // The body of a destructor runs before the members go, so the decoder is freed while bytes
        // still exists.
        if (music) Mix_FreeMusic(music);
    }
};

// Silent means that opening was tried and failed; it is not tried again until end() resets it to
// Unopened.
enum class Device { Unopened, Open, Silent };
enum class MusicState { Stopped, Playing, Paused };

/// What a voice plays; `id` 0 is a voice that was never used.
struct Voice {
    unsigned id = 0;
    std::string name;
    bool loop = false;
    // A running number and not a time: the lower it is, the older the sound.
    unsigned long started = 0;
};

}  // namespace

struct Audio::State {
    Device device = Device::Unopened;
    // A null chunk marks a file that was found while there was no device.
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> effects;
    std::map<std::string, std::unique_ptr<Music>, std::less<>> musics;
    // Points into musics, which owns it, and is kept after a stop; musicState tells whether it is
    // in use.
    Music* music = nullptr;
    bool musicLoops = false;
    MusicState musicState = MusicState::Stopped;
    std::array<Voice, kVoices> voices;
    // Starts at 1 because 0 means no sound. end() does not reset it, so ids from before do not
    // match later voices.
    unsigned nextId = 1;
    unsigned long plays = 0;
    // Each unreadable file is reported once, not on every frame that asks for it.
    std::set<std::string, std::less<>> unreadable;
    float musicVolume = 1;
    float effectVolume = 1;
    std::function<void(std::string_view)> observer;

    bool open() {
        if (device == Device::Unopened) device = openDevice() ? Device::Open : Device::Silent;
        return device == Device::Open;
    }

    bool openDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logWarning("No audio device, the game plays silently: ", SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            logWarning("The audio device cannot be opened, the game plays silently: ", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Channels come before volumes, since Mix_Volume with -1 reaches only the channels that
        // exist. Volumes set before the device was open take effect here.
        Mix_AllocateChannels(kVoices);
        Mix_Volume(-1, mixerVolume(effectVolume));
        Mix_VolumeMusic(mixerVolume(musicVolume));
        return true;
    }

    void unreadableFile(std::string_view name, std::string_view reason) {
        if (unreadable.insert(std::string(name)).second) logError("Cannot play the sound ", name, ": ", reason);
    }

    /// The file's bytes, or nothing and (once) an error.
    std::optional<std::vector<unsigned char>> read(std::string_view name) {
        // Checked first, so that a file known to be bad costs no disk access.
        if (unreadable.contains(name)) return std::nullopt;
        if (!FileUtils::instance().isFileExist(name)) {
            unreadableFile(name, "there is no such file");
            return std::nullopt;
        }
        auto bytes = FileUtils::instance().getFileData(name);
        if (!bytes) unreadable.insert(std::string(name));
        return bytes;
    }

    /// Whether the sound can be played; silently, that only means its file is there.
    Mix_Chunk* effect(std::string_view name, bool& readable) {
        readable = false;
        if (auto found = effects.find(name); found != effects.end()) {
            readable = true;
            // This may be null without a device, which is why callers look at readable and not at
            // the pointer.
            return found->second.get();
        }
        auto bytes = read(name);
        if (!bytes) return nullptr;
        if (!open()) {
            // Remembered, so that an effect played every frame is not read from the disk every frame.
            readable = true;
            effects.emplace(std::string(name), nullptr);
            return nullptr;
        }
        // A chunk is decoded in full at loading, so the bytes may go when this function returns,
        // unlike those of music. The final 1 has the mixer close the stream.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!chunk) {
            unreadableFile(name, Mix_GetError());
            return nullptr;
        }
        readable = true;
        effects.emplace(std::string(name), chunk);
        return chunk;
    }

    Music* loadMusic(std::string_view name) {
        if (auto found = musics.find(name); found != musics.end()) return found->second.get();
        auto bytes = read(name);
        if (!bytes) return nullptr;
        auto loaded = std::make_unique<Music>();
        loaded->name = name;
        if (open()) {
            // The bytes move to their final owner before the decoder is given their address.
            // Without a device they are dropped, and the entry only records that the file is
            // there.
            loaded->bytes = std::move(*bytes);
            auto size = static_cast<int>(loaded->bytes.size());
            loaded->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(loaded->bytes.data(), size), 1);
            if (!loaded->music) {
                unreadableFile(name, Mix_GetError());
                return nullptr;
            }
        }
        return musics.emplace(std::string(name), std::move(loaded)).first->second.get();
    }

    bool sounding(int channel) const { return device == Device::Open && Mix_Playing(channel) != 0; }

    /// Voice of a live id, or -1. Without a device a one-shot ends at once and a loop lasts until stopped.
    int channelOf(unsigned id) const {
        if (id == 0) return -1;
        for (int channel = 0; channel < kVoices; ++channel) {
            if (voices[channel].id != id) continue;
            // The mixer counts a paused channel as playing, so a paused effect keeps its voice and
            // its id.
            bool live = device == Device::Open ? sounding(channel) : voices[channel].loop;
            return live ? channel : -1;
        }
        return -1;
    }

    int oldest(auto&& eligible) const {
        int found = -1;
        for (int channel = 0; channel < kVoices; ++channel) {
            // The strict comparison lets the lowest channel win a tie, as among voices never used.
            // If none is eligible the result is -1.
            if (eligible(channel) && (found < 0 || voices[channel].started < voices[found].started)) found = channel;
        }
        return found;
    }

    /// Where a new effect goes: its own oldest voice once it holds its share, else a free voice, else the oldest
    /// one-shot, else the oldest of all.
    int voiceFor(std::string_view name) {
        // Only live voices count towards the share, since a finished one keeps its name until its
        // voice is reused.
        auto ownVoices = std::count_if(voices.begin(), voices.end(), [&](const Voice& voice) {
            return channelOf(voice.id) >= 0 && voice.name == name;
        });
        if (ownVoices >= kVoicesPerEffect) {
            return oldest(
                [&](int channel) { return channelOf(voices[channel].id) >= 0 && voices[channel].name == name; });
        }
        int free = oldest([&](int channel) { return channelOf(voices[channel].id) < 0; });
        if (free >= 0) return free;
        // All voices are live by now. One-shots give way first, because a loop that is cut off
        // would be missed for longer.
        int oneShot = oldest([&](int channel) { return !voices[channel].loop; });
        return oneShot >= 0 ? oneShot : oldest([](int) { return true; });
    }

    void started(std::string_view name) const {
        if (observer) observer(name);
    }
};

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() : state_(std::make_unique<State>()) {}

Audio::~Audio() {
    end();
}

void Audio::preloadBackgroundMusic(const std::string& name) {
    (void)state_->loadMusic(name);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    // The old music stops even if the new file then turns out to be unreadable.
    stopBackgroundMusic();
    Music* music = state_->loadMusic(name);
    if (!music) return;
    // For music -1 repeats for ever and 1 plays once. Without a device the pointer is null and the
    // call is skipped, yet the music still counts as playing and the observer is told.
    if (music->music && Mix_PlayMusic(music->music, loop ? -1 : 1) != 0) {
        state_->unreadableFile(name, Mix_GetError());
        return;
    }
    state_->music = music;
    state_->musicLoops = loop;
    state_->musicState = MusicState::Playing;
    state_->started(name);
}

void Audio::stopBackgroundMusic() {
    if (state_->device == Device::Open) Mix_HaltMusic();
    state_->musicState = MusicState::Stopped;
}

void Audio::pauseBackgroundMusic() {
    if (state_->musicState != MusicState::Playing) return;
    if (state_->device == Device::Open) Mix_PauseMusic();
    state_->musicState = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
    if (state_->musicState != MusicState::Paused) return;
    if (state_->device == Device::Open) Mix_ResumeMusic();
    state_->musicState = MusicState::Playing;
}

void Audio::rewindBackgroundMusic() {
    if (state_->musicState == MusicState::Stopped || !state_->music) return;
    bool paused = state_->musicState == MusicState::Paused;
    // Starting again always leaves the music playing, so a pause is put back afterwards. If the
    // start fails, the state is Stopped and the pause does nothing. The observer hears of this
    // start as well.
    playBackgroundMusic(state_->music->name, state_->musicLoops);
    if (paused) pauseBackgroundMusic();
}

bool Audio::isBackgroundMusicPlaying() {
    if (state_->musicState != MusicState::Playing) return false;
    // Music played once ends by itself.
    if (state_->device == Device::Open && !Mix_PlayingMusic()) state_->musicState = MusicState::Stopped;
    return state_->musicState == MusicState::Playing;
}

void Audio::setBackgroundMusicVolume(float volume) {
    // Stored even without an open device; openDevice applies it later.
    state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state_->device == Device::Open) Mix_VolumeMusic(mixerVolume(volume));
}

float Audio::backgroundMusicVolume() const {
    return state_->musicVolume;
}

void Audio::preloadEffect(const std::string& name) {
    bool readable = false;
    (void)state_->effect(name, readable);
}

void Audio::unloadEffect(const std::string& name) {
    auto found = state_->effects.find(name);
    if (found == state_->effects.end()) return;
    // Channels still playing this chunk are halted before erase frees it. The loop does not run
    // for a null chunk.
    for (int channel = 0; channel < kVoices && found->second; ++channel) {
        if (Mix_GetChunk(channel) == found->second.get()) Mix_HaltChannel(channel);
    }
    state_->effects.erase(found);
}

unsigned Audio::playEffect(const std::string& name, bool loop) {
    bool readable = false;
    Mix_Chunk* chunk = state_->effect(name, readable);
    // Returns 0 when the file cannot be read. Without a device it goes on, so that the caller
    // still gets an id and the observer is told.
    if (!readable) return 0;
    int channel = state_->voiceFor(name);
    if (chunk) {
        Mix_HaltChannel(channel);
        // Here 0 plays once, as the number counts the extra rounds, unlike the one for music.
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            state_->unreadableFile(name, Mix_GetError());
            return 0;
        }
    }
    // Overwriting the voice also ends the id of the sound that held it before.
    state_->voices[channel] = Voice{state_->nextId++, name, loop, state_->plays++};
    state_->started(name);
    return state_->voices[channel].id;
}

void Audio::stopEffect(unsigned id) {
    int channel = state_->channelOf(id);
    if (channel < 0) return;
    if (state_->device == Device::Open) Mix_HaltChannel(channel);
    // Without a device a loop lives only through this entry, so clearing it is what stops it.
    state_->voices[channel] = Voice{};
}

void Audio::pauseEffect(unsigned id) {
    int channel = state_->channelOf(id);
    // Without a device there is nothing to pause, and a loop goes on counting as playing.
    if (channel >= 0 && state_->device == Device::Open) Mix_Pause(channel);
}

void Audio::resumeEffect(unsigned id) {
    int channel = state_->channelOf(id);
    if (channel >= 0 && state_->device == Device::Open) Mix_Resume(channel);
}

bool Audio::isEffectPlaying(unsigned id) {
    return state_->channelOf(id) >= 0;
}

void Audio::pauseAllEffects() {
    if (state_->device == Device::Open) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (state_->device == Device::Open) Mix_Resume(-1);
}

void Audio::stopAllEffects() {
    if (state_->device == Device::Open) Mix_HaltChannel(-1);
    state_->voices.fill(Voice{});
}

void Audio::setEffectsVolume(float volume) {
    state_->effectVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state_->device == Device::Open) Mix_Volume(-1, mixerVolume(volume));
}

float Audio::effectsVolume() const {
    return state_->effectVolume;
}

void Audio::setPlayObserver(std::function<void(std::string_view name)> observer) {
    state_->observer = std::move(observer);
}

bool Audio::hasDevice() {
    // Asking opens the device if that has not been tried yet.
    return state_->open();
}

void Audio::end() {
    // Remembered because device is reset before the mixer is closed.
    bool wasOpen = state_->device == Device::Open;
    if (wasOpen) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    // The pointer goes before the cache that owns its music. Music and chunks are freed after
    // playback is halted and while the mixer is still open. Volumes and the observer are kept for
    // the next opening.
    state_->music = nullptr;
    state_->musics.clear();
    state_->effects.clear();
    state_->voices.fill(Voice{});
    state_->unreadable.clear();
    state_->musicState = MusicState::Stopped;
    state_->device = Device::Unopened;
    if (wasOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine
