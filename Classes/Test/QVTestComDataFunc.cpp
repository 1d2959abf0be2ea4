/*
 * Holds the lists that the walks through the dialogs go by, and turns an index into a change of
 * language or an opened dialog. The indexes are not checked, so callers must stay below m_lanNum,
 * m_popNum and m_tabPopNum.
 */
#include "Test/QVTestComDataFunc.h"

#include <array>

#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Test/QVTestUIClickManager.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"

namespace Tolvane {
namespace {

// A list shorter than its constant still compiles and ends in null pointers, so change both
// together.
constexpr std::array<const char*, QVTestComDataFunc::m_lanNum> kLanguages = {
    "en", "de", "it", "ja", "ko", "nl", "pl", "pt", "tr", "ru", "th", "es", "fr", "zh_tw", "zh_cn"};

// See QVTestUIClickManager for the names.
constexpr std::array<const char*, QVTestComDataFunc::m_popNum> kPopups = {
    "MerchantsUI,model", "trainScorePopup,model", "globalActivityPopup,model", "freeGiftBoxPopup,model", ",model"};
// The last field is the number of tabs, so getTabNum(0) is 6.
constexpr std::array<const char*, QVTestComDataFunc::m_tabPopNum> kTabPopups = {"shopBtn,common,6"};

}  // namespace

void QVTestComDataFunc::setLanguage(int index) {
    const char* code = kLanguages[index];
    // Spares the reading of the texts and the reload of open layouts when a walk stays in one
    // language.
    if (code == QVStaticData::shared()->getLanguage()) return;
    QVStaticData::shared()->setLanguage(code);
    QVLocalization::shared()->setLanguage(code);
    // Must come after both setLanguage() calls and before the notification, or the layouts would
    // reload with the old texts.
    QVLocalization::shared()->Read_localizationxml();
    // A layout keeps the texts that it was read with. Not queued, as the next dialog opens in this very frame.
    SafeNotificationCenter::shared()->postNotification(Notification::kPopupReloadCCBI);
}

void QVTestComDataFunc::showPop(int index) {
    QVTestUIClickManager::shared()->showUIPop(kPopups[index]);
}

void QVTestComDataFunc::showTabPop(int index, int tab) {
    QVTestUIClickManager::shared()->showTabUIPop(kTabPopups[index], tab);
}

int QVTestComDataFunc::getTabNum(int index) {
    return QVTestUIClickManager::tabCountOf(kTabPopups[index]);
}

}  // namespace Tolvane
