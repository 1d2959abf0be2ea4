#pragma once

#include "Core/UserDefaults.h"
#include "Prelude.h"

namespace Tolvane {

// The read-only settings of farm_static_data.plist, and the user settings that outlive a restart. Every setter
// writes at once.
class QVStaticData : public Shared<QVStaticData> {
public:
    bool init() override;

    // Shipped settings. A missing key reads as empty, 0 or false.
    const std::string& stringFromKey(std::string_view key) const { return m_settings->text(key); }
    int intFromKey(std::string_view key) const { return m_settings->intValue(key); }
    // The fallback stands in for a value below 1.
    int positiveIntFromKey(std::string_view key, int fallback) const;
    float floatFromKey(std::string_view key) const { return m_settings->floatValue(key); }
    bool booleanFromKey(std::string_view key) const { return m_settings->boolValue(key); }
    Point pointFromKey(std::string_view key) const;  // "{x,y}"
    Size sizeFromKey(std::string_view key) const;    // "{width,height}"
    Rect rectFromKey(std::string_view key) const;    // "{{x,y},{width,height}}"
    Array* arrayFromKey(std::string_view key) const { return m_settings->array(key); }

    // User settings under a key of the caller's
    std::string getString(std::string_view key) const { return m_user->getString(key); }
    void setString(std::string_view key, std::string_view value) { m_user->setString(key, value); }
    int getInt(std::string_view key, int fallback = 0) const { return m_user->getInt(key, fallback); }
    void setInt(std::string_view key, int value) { m_user->setInt(key, value); }

    // The player's preferences; the numbers are 1 until set.
    float getMusicVolume() const { return m_user->getFloat("QV_MUSIC", 1); }
    void setMusicVolume(float volume) { m_user->setFloat("QV_MUSIC", volume); }
    float getSoundVolume() const { return m_user->getFloat("QV_SOUND", 1); }
    void setSoundVolume(float volume) { m_user->setFloat("QV_SOUND", volume); }
    float getMapScaleRate() const { return m_user->getFloat("QV_MAPSCALE", 1); }
    void setMapScaleRate(float scale) { m_user->setFloat("QV_MAPSCALE", scale); }
    // The chosen language, at first the device's. The Chinese stores always get "zh_cn".
    std::string getLanguage();
    void setLanguage(std::string_view code);

    // The account. The game uid is saved at every login, so a device that has one has logged in.
    static constexpr char kGameUidSetting[] = "QV_GAMEUID";
    int getGameuid() const { return m_user->getInt(kGameUidSetting); }
    void setGameuid(int gameuid) { m_user->setInt(kGameUidSetting, gameuid); }
    void setGameuid(const String* gameuid) { setGameuid(intOf(gameuid)); }
    std::string getFacebookUid() const { return m_user->getString("QV_FBUID"); }
    void setFacebookUid(std::string_view uid) { m_user->setString("QV_FBUID", uid); }
    std::string getGooglePlayUid() const { return m_user->getString("snsUid"); }
    void setGooglePlayUid(std::string_view uid) { m_user->setString("snsUid", uid); }
    std::string getLoginCode() const { return m_user->getString("loginCode"); }
    void setLoginCode(std::string_view code) { m_user->setString("loginCode", code); }
    std::string getNewVersion() const { return m_user->getString("QV_NEWVERSION"); }
    void setNewVersion(std::string_view version) { m_user->setString("QV_NEWVERSION", version); }

    // What the player has seen of the tutorials and features
    std::string getVisitBush() const { return m_user->getString("visitBush"); }
    void setVisitBush(std::string_view stage) { m_user->setString("visitBush", stage); }
    bool getFeedGuide() const { return m_user->getBool("isFirstClick"); }
    void setFeedGuide(bool done) { m_user->setBool("isFirstClick", done); }
    int getSpeTreeIntroLock() const { return m_user->getInt("QV_SPETREELOCK"); }
    void setSpeTreeIntroLock(int seen) { m_user->setInt("QV_SPETREELOCK", seen); }
    int getIsOpenInGui() const { return m_user->getInt("QV_ISOPENINGUI"); }
    void setIsOpenInGui(int opened) { m_user->setInt("QV_ISOPENINGUI", opened); }
    int getIsShaked() const { return m_user->getInt("QV_ISSHAKED"); }
    void setIsShaked(int shaken) { m_user->setInt("QV_ISSHAKED", shaken); }

    // The circus, the mystery box and the roaming animals
    int getIsFreeOpenCircus() const { return m_user->getInt("QV_ISFREE"); }
    void setIsFreeOpenCircus(int state) { m_user->setInt("QV_ISFREE", state); }
    int getChanceToOpenMys() const { return m_user->getInt("QV_HAVECHANCE"); }
    void setChanceToOpenMys(int chances) { m_user->setInt("QV_HAVECHANCE", chances); }
    int getLastTimeOfMysterious() const { return m_user->getInt("QV_LASTTIME"); }
    void setLastTimeOfMysterious(int time) { m_user->setInt("QV_LASTTIME", time); }
    std::string getAniLocation() const { return m_user->getString("aniLocation"); }
    void setAniLocation(std::string_view locations) { m_user->setString("aniLocation", locations); }

private:
    RefPtr<Dictionary> m_settings;
    RefPtr<UserDefaults> m_user;
};

}  // namespace Tolvane
