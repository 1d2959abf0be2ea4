/*
 * Takes another player's game id, sends it as a request to help and pays out the event's
 * configured awards. Each activation rebuilds the reward list from the session's event data, and
 * the confirm button stays off until an edit ends with a digit in the box. The reply goes to
 * onHelped, which notes the id in the session and flies the rewards from the building. The
 * building must therefore be set before the reply arrives; without one the id is noted but nothing
 * is paid.
 */
#include "View/Dlg/RainbowHorse/RainBowHorseLayer2.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/BuildingUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/InputBox.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// On this reply code only a text appears; any other code counts as a success.
constexpr int kRefusedCode = 2;

void showEvent() {
    RainBowHorseLayer::shared()->open();
}

}  // namespace

RainBowHorseLayer2::RainBowHorseLayer2()
    : SharedDialog("rainbowHorse2.ccbi", "RainBowHorseLayer2", PopupTag::kRainbowHorse2) {}

RainBowHorseLayer2::~RainBowHorseLayer2() = default;

void RainBowHorseLayer2::setBuilding(QVIsoEntity* building) {
    m_building = building;
}

void RainBowHorseLayer2::bind(LayoutBindings& layout) {
    layout.member("m_searchLayer", m_inputHolder);
    layout.member("m_okBtn", m_okButton);
    layout.members("rewardSp", m_rewardIcons, 0);
    layout.members("m_rewardTTF", m_rewardCounts, 0);
    layout.button("onCloseBtn", this, [] { showEvent(); });
    layout.button("onokBtnClick", this, &RainBowHorseLayer2::onokBtnClick);
}

void RainBowHorseLayer2::initialize() {
    m_input = addInputBox(m_inputHolder, {.name = "gameIdBox",
                                          .position = {300, 15},
                                          .size = {573, 44},
                                          .background = "bg_573_50.png",
                                          .fontSize = 30,
                                          .placeholder = "xxxxxx",
                                          .maxLength = 10});
    m_input->setDelegate(this);
}

void RainBowHorseLayer2::onActive() {
    m_okButton->setEnabled(false);
    m_rewards.clear();
    const Dictionary& event = Dictionary::orEmpty(gameSession()->getRainbowHorseData());
    for (const ItemAmount award : ItemAmount::parseList(event.text("award_config"))) {
        const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(award.id);
        const std::size_t place = m_rewards.size();
        // The place is the next free slot, not the position in award_config: if the second of
        // three entries is an unknown item, the third goes to slot 1. Once both slots are taken,
        // further entries are passed over.
        if (!item || place == kRewards) continue;
        m_rewards.emplace_back(Reward::amount(item->type, award.count));
        showImage(m_rewardIcons[place], iconOf(award.id));
        m_rewardCounts[place]->setString("X" + std::to_string(award.count));
    }
}

// One digit anywhere is enough: "a7" turns the button on, while "abc" or an empty box turns it off
// and shows the red text.
void RainBowHorseLayer2::onEditingEnded(EditBox* box) {
    const bool hasDigit = box->getText().find_first_of("0123456789") != std::string::npos;
    m_okButton->setEnabled(hasDigit);
    if (!hasDigit)
        QVShowScrollingText::create(localized("cdKeyRewardFail"), {}, QVShowScrollingText::kFadeInterval, {255, 0, 0});
}

void RainBowHorseLayer2::onokBtnClick() {
    // Off before the request leaves, so a second tap can't send it twice. After a refusal, too,
    // only another finished edit turns it on again.
    m_okButton->setEnabled(false);
    const std::string gameId = m_input->getText();
    QVNetCommand::create("other/rainbowHorse")
        ->add("action", "help")
        ->add("askgameuid", gameId)
        ->onSuccess(this, [this, gameId](Ref* result) { onHelped(dynamic_cast<QVNetResult*>(result), gameId); })
        ->send();
}

void RainBowHorseLayer2::onHelped(QVNetResult* result, const std::string& gameId) {
    if (result->reply().intValue("code") == kRefusedCode) {
        QVShowScrollingText::showKey("rainbowHorseAct8");
        return;
    }
    if (Dictionary* event = gameSession()->getRainbowHorseData()) event->setText("helpData", gameId);
    if (!m_building) return;
    for (const RefPtr<Dictionary>& reward : m_rewards) {
        // The callback holds its own references to the building and the reward, so both last until
        // the icon lands, even if a new activation clears m_rewards meanwhile.
        const auto onLanded = [building = m_building, reward](Ref* icon) {
            building->addValueForPlayer(dynamic_cast<Node*>(icon), reward);
            showEvent();
        };
        BuildingUtil::buildingCollect(m_building, reward, Callback::create(onLanded));
    }
}

}  // namespace Tolvane
