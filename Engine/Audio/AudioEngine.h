#pragma once

#include <memory>
#include <string>

#include "Core/Ref.h"

namespace engine {

// Plays sound effects and one music track. Without a sound device it keeps its books all the same, and is silent.
// A missing file is logged once and plays nothing. Volumes run from 0 to 1.
class AudioEngine : public Ref {
public:
    AudioEngine();
    ~AudioEngine() override;

    // Effects. Playing loads the file if need be, and answers a number for this one playing, never 0.
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    bool isEffectLoaded(const std::string& file) const;
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned soundId);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // Music
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    // Posted on the engine's notification centre, with the file's name, for every effect or track that starts.
    static constexpr const char* kSoundStarted = "event_sound_started";

private:
    struct Mixer;

    std::unique_ptr<Mixer> m_mixer;
};

}  // namespace engine
