#pragma once

#include "Audio/AudioEngine.h"
#include "Prelude.h"

namespace Tolvane {

// The game's one way to make sound: effects by name and the one music track, at the player's volumes.
class QVAudioEngine : public Shared<QVAudioEngine, AudioEngine> {
public:
    // Starts the music, unless the player has turned it off.
    bool init() override;

    // Plays <name>.ogg and answers the sound's id; 0 when effects are off.
    unsigned playEffect(std::string_view name, bool loop = false);
    // Plays the effect behind a logical name such as "COW_MOO", or a file named with its ".ogg", and says whether it
    // did. Any other name is silent, and so is any volume below full.
    bool playSound(std::string_view logicalName);
    // Only the first call that is heard starts a track.
    void playBackgroundMusic(std::string_view name, bool loop);
    void setBgMusicStart(bool started) { m_isMusicStarted = started; }

    // The player's volumes, 0 to 1; they are stored.
    void setEffectsVolume(float volume);
    void setBackgroundMusicVolume(float volume);

    // How many effects stay loaded, for devices that cannot hold them all; 0 is any number.
    int getEffectLimitSize() const { return m_effectLimit; }
    void setEffectLimitSize(int limit) { m_effectLimit = limit; }

    static std::string getAudioFile(std::string_view name);
    // Empty when the name has no effect.
    static std::string_view getSoundName(std::string_view logicalName);

private:
    void checkForEffectLimit(const std::string& file);

    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    bool m_isMusicStarted = false;
    int m_effectLimit = 0;
    std::vector<std::string> m_loadedEffects;  // oldest first; kept only under a limit
};

}  // namespace Tolvane
