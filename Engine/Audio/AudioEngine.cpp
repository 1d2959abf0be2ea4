/*
 * Plays effects and music through SDL_mixer and keeps the state that callers ask about. Every
 * public call goes to one Mixer, which owns the device, the sounds loaded so far and the volumes.
 * Playing loads a file on first use, starts it if it could be decoded, and posts its name in
 * either case. Calls that control the mixer directly are guarded by isOpen(), so the recorded
 * state goes on changing without a device.
 */
#include "Audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/NotificationCenter.h"
#include "Core/Values.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, one buffer lasts about 23 milliseconds, which adds to the delay
// before an effect is heard.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;  // effects at once; one more is dropped
constexpr int kForever = -1;
// To Mix_PlayChannel() this means the first free channel, to Mix_Volume() all channels.
constexpr int kAnyChannel = -1;

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA writes every step of its search for one to standard error, line after line; the device
// says it once instead. SDL loads the library only when it tries it, so the handler is set through the loader, and
// the library stays loaded so that the handler stays.
void quietenAlsa() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    // Null where the library is not installed; then there is no handler to set.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (auto* setHandler = alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr) {
        setHandler(ignoreAlsa);
    }
}

// The sound device, open for as long as this lives.
class Device {
public:
    Device() {
        // Must come before SDL starts its audio, since the search for a card happens there.
        quietenAlsa();
        m_isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Two flags, because the subsystem can start and the device still fail to open; the
        // destructor then undoes only what succeeded.
        m_isOpen = m_isStarted && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (m_isOpen) {
            // Fixes the channel numbers to 0 to 15, which index soundIdOnChannel.
            Mix_AllocateChannels(kChannels);
        } else {
            logProblem("There is no sound device, so the game plays without sound ({}).", SDL_GetError());
        }
    }
    // A copy would close the device a second time.
    Device(const Device&) = delete;
    ~Device() {
        if (m_isOpen) Mix_CloseAudio();
        if (m_isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_isOpen; }

private:
    bool m_isStarted = false;
    bool m_isOpen = false;
};

// Freeing a sound also stops it.
struct FreeSound {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* track) const { Mix_FreeMusic(track); }
};

// By file name. What cannot be played is kept as none, so that it is tried and logged only once.
template <class Sound>
using Sounds = std::map<std::string, std::unique_ptr<Sound, FreeSound>>;

template <class Sound, class Decode>
Sound* load(Sounds<Sound>& sounds, const std::string& file, const Device& device, Decode decode) {
    // One lookup both finds and reserves the entry. A new entry starts as null and stays so if the
    // file is missing, cannot be decoded or there is no device, so later calls return null without
    // another try.
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (!isNew) return entry->second.get();

    const std::string path = files::find(file);
    if (path.empty()) {
        logProblem("missing sound {}", file);
    } else if (device.isOpen()) {
        entry->second.reset(decode(path.c_str()));
        if (!entry->second) logProblem("cannot play {}: {}", file, Mix_GetError());
    }
    return entry->second.get();
}

int mixerLevel(float volume) {
    // Volume 0.5 becomes 64 of 128; values outside 0 to 1 are held at the ends.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void announce(const std::string& file) {
    NotificationCenter::shared()->postNotification(AudioEngine::kSoundStarted, makeRef<String>(file));
}

}  // namespace

struct AudioEngine::Mixer {
    enum class Music { Stopped, Playing, Paused };

    Mix_Chunk* effect(const std::string& file) {
        return load(effects, file, device, [](const char* path) { return Mix_LoadWAV(path); });
    }
    Mix_Music* track(const std::string& file) { return load(tracks, file, device, Mix_LoadMUS); }

    // Members are destroyed in reverse order, so the sounds are freed while the mixer is still
    // open.
    Device device;  // first, so that it outlives the sounds
    Sounds<Mix_Chunk> effects;
    Sounds<Mix_Music> tracks;
    // The number last started on each channel, 0 for a channel not used yet. It stays after the
    // sound ends, until the channel is used again.
    std::array<unsigned, kChannels> soundIdOnChannel{};
    unsigned lastSoundId = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
    // What was asked for last; a track that ends by itself does not change it.
    Music music = Music::Stopped;
};

AudioEngine::AudioEngine() : m_mixer(std::make_unique<Mixer>()) {}

// Defined here, where Mixer is a complete type, as the unique_ptr needs to delete it.
AudioEngine::~AudioEngine() = default;

void AudioEngine::preloadEffect(const std::string& file) {
    m_mixer->effect(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Also forgets a failed load, so the next use tries the file again.
    m_mixer->effects.erase(file);
}

bool AudioEngine::isEffectLoaded(const std::string& file) const {
    return m_mixer->effects.contains(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // Counted even when nothing can be played, so the caller gets a number in any case.
    const unsigned soundId = ++m_mixer->lastSoundId;
    if (Mix_Chunk* effect = m_mixer->effect(file)) {
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        // The channel is -1 when all are busy; the effect is then dropped.
        if (channel >= 0) m_mixer->soundIdOnChannel[channel] = soundId;
    }
    announce(file);
    return soundId;
}

void AudioEngine::stopEffect(unsigned soundId) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel that has since been given to another effect holds a newer number, so a late
        // stop does not cut that one off. The check for 0 spares channels that were never used.
        if (soundId != 0 && m_mixer->soundIdOnChannel[channel] == soundId) Mix_HaltChannel(channel);
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    m_mixer->effectsVolume = volume;
    // Only the mixer gets the clamped level; the getter returns the volume as it was set.
    if (m_mixer->device.isOpen()) Mix_Volume(kAnyChannel, mixerLevel(volume));
}

float AudioEngine::getEffectsVolume() const {
    return m_mixer->effectsVolume;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    m_mixer->track(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Music counts plays, so once is 1, whereas effects count extra repeats, so once is 0.
    if (Mix_Music* track = m_mixer->track(file)) Mix_PlayMusic(track, loop ? kForever : 1);
    m_mixer->music = Mixer::Music::Playing;
    announce(file);
}

void AudioEngine::pauseBackgroundMusic() {
    // Pausing only from Playing, and resuming only from Paused, keeps a resume from marking
    // stopped music as playing.
    if (m_mixer->music != Mixer::Music::Playing) return;
    m_mixer->music = Mixer::Music::Paused;
    if (m_mixer->device.isOpen()) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_mixer->music != Mixer::Music::Paused) return;
    m_mixer->music = Mixer::Music::Playing;
    if (m_mixer->device.isOpen()) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // The mixer also reports paused music as playing, hence the state check first; the mixer then
    // tells whether a track has ended. Without a device the state alone decides, so even a track
    // that does not loop counts as playing until paused.
    return m_mixer->music == Mixer::Music::Playing && (!m_mixer->device.isOpen() || Mix_PlayingMusic() != 0);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_mixer->musicVolume = volume;
    if (m_mixer->device.isOpen()) Mix_VolumeMusic(mixerLevel(volume));
}

float AudioEngine::getBackgroundMusicVolume() const {
    return m_mixer->musicVolume;
}

}  // namespace engine
