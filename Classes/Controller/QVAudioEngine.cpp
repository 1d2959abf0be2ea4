/*
 * Turns effect names and logical names into sound files and plays them at the player's volumes.
 * Each volume is kept as the player set it and scaled down only on its way to the base engine.
 * playSound looks up a logical name and hands over to playEffect, which makes room under the
 * effect limit before it plays. Music goes through one started flag, so repeated requests leave
 * the running track alone.
 */
#include "Controller/QVAudioEngine.h"

#include "Util/QVStaticData.h"

namespace Tolvane {

namespace {

constexpr float kFullLevel = 0.3f;  // of the device's, at the player's volume 1
constexpr std::string_view kMusic = "ingame_music_01";
constexpr std::string_view kExtension = ".ogg";

struct Sound {
    std::string_view logicalName;
    std::string_view effect;
};

// clang-format off
constexpr Sound kSounds[] = {
    {"PIG_CALL", "PigCall"}, {"Pig_hungry_9", "PigCall"}, {"Pig_harvest_3", "PigCall"}, {"Pig_grow_4", "PigCall"},
    {"COW_MOO", "CowMoo"}, {"Cow_hungry_12", "CowMoo"}, {"Cow_harvest_20", "CowMoo"}, {"Cow_grow_5", "CowMoo"},
    {"CHICKEN_SING", "ChickenSing"}, {"Chick_hungry_8", "ChickenSing"}, {"Chick_harvest_5", "ChickenSing"},
    {"Chick_grow_6", "ChickenSing"},
    {"SHEEP_BAA", "SheepBaa"},
    {"Bakery", "Bakery"}, {"FeedMill", "FeedMill"}, {"Dairy", "Dairy"}, {"SugarMill", "SugarMill"},
    {"PopcornPot", "PopcornPot"}, {"BBQGrill", "BBQGrill"}, {"PieOven", "PieOven"},
};
// clang-format on

// Decoded at the start: the first planting, and what opening a dialog or a menu plays, which would otherwise be decoded
// in the frame that shows it.
constexpr std::string_view kPreloadedEffects[] = {"FarmPlant", "PopUpOpen", "nonModelPopupOpen", "ClickTip"};

}  // namespace

bool QVAudioEngine::init() {
    // The volumes are read before the music is requested below, because playBackgroundMusic does
    // nothing at volume 0.
    m_effectsVolume = QVStaticData::shared()->getSoundVolume();
    m_musicVolume = QVStaticData::shared()->getMusicVolume();
    for (const std::string_view effect : kPreloadedEffects) preloadEffect(getAudioFile(effect));
    preloadBackgroundMusic(getAudioFile(kMusic));
    AudioEngine::setEffectsVolume(m_effectsVolume * kFullLevel);
    AudioEngine::setBackgroundMusicVolume(m_musicVolume * kFullLevel);
    playBackgroundMusic(kMusic, true);
    return true;
}

unsigned QVAudioEngine::playEffect(std::string_view name, bool loop) {
    if (m_effectsVolume <= 0 || name.empty()) return 0;
    const std::string file = getAudioFile(name);
    // Makes room before the engine loads the new file, so the number kept loaded does not pass the
    // limit in between.
    checkForEffectLimit(file);
    return AudioEngine::playEffect(file, loop);
}

bool QVAudioEngine::playSound(std::string_view logicalName) {
    if (m_effectsVolume < 1) return false;
    const bool isFile = logicalName.find(kExtension) != std::string_view::npos;
    // An unknown logical name gives an empty effect name, which playEffect answers with 0, so the
    // result is false.
    return playEffect(isFile ? logicalName : getSoundName(logicalName)) != 0;
}

void QVAudioEngine::playBackgroundMusic(std::string_view name, bool loop) {
    if (m_isMusicStarted || m_musicVolume <= 0 || name.empty()) return;
    AudioEngine::playBackgroundMusic(getAudioFile(name), loop);
    // Set only after a real start, so a request made while the music is off does not block a later
    // one.
    m_isMusicStarted = true;
}

void QVAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    // The player's 0.5 reaches the engine as 0.15, while the unscaled 0.5 is stored; storing the
    // product would shrink it again at each launch.
    AudioEngine::setEffectsVolume(volume * kFullLevel);
    QVStaticData::shared()->setSoundVolume(volume);
}

void QVAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = volume;
    AudioEngine::setBackgroundMusicVolume(volume * kFullLevel);
    QVStaticData::shared()->setMusicVolume(volume);
    // Starts the track for a player who launched with music off and now turns it up. If it has
    // started already, this does nothing.
    playBackgroundMusic(kMusic, true);
}

std::string QVAudioEngine::getAudioFile(std::string_view name) {
    std::string file(name);
    // "PigCall" becomes "PigCall.ogg"; a name that contains a dot is left as it is.
    if (file.find('.') == std::string::npos) file += kExtension;
    return file;
}

std::string_view QVAudioEngine::getSoundName(std::string_view logicalName) {
    // The match is exact, including case, so "Pig_hungry_9" is found and "pig_hungry_9" is not.
    const Sound* found = std::ranges::find(kSounds, logicalName, &Sound::logicalName);
    return found == std::end(kSounds) ? std::string_view() : found->effect;
}

void QVAudioEngine::checkForEffectLimit(const std::string& file) {
    if (m_effectLimit <= 0 || std::ranges::find(m_loadedEffects, file) != m_loadedEffects.end()) return;
    // The file first played longest ago goes, however often it has been used since. With a limit
    // of 2 and a, b loaded, playing c unloads a and leaves b, c.
    if (std::ssize(m_loadedEffects) >= m_effectLimit) {
        unloadEffect(m_loadedEffects.front());
        m_loadedEffects.erase(m_loadedEffects.begin());
    }
    m_loadedEffects.push_back(file);
}

}  // namespace Tolvane
