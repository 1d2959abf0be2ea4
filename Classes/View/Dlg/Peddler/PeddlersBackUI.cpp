/*
 * Shows the peddlers' offers in a fixed row of cards and reports the player's purchase or refusal
 * to their manager. The offers stay with the manager and are looked up by slot, both on opening
 * and on a click.
 */
#include "View/Dlg/Peddler/PeddlersBackUI.h"

#include "Controller/QVPeddlersManager.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {
Array* PeddlersBackUI::getSelectDic() {
    return QVPeddlersManager::shared()->getOffers();
}

const Dictionary* PeddlersBackUI::offerAt(int index) {
    // Null also when there is no offer list at all.
    return getSelectDic() ? getSelectDic()->get<Dictionary>(index) : nullptr;
}

void PeddlersBackUI::bind(LayoutBindings& layout) {
    constexpr const char* kHandlers[] = {"onOneClick", "onTwoClick", "onThreeClick"};
    m_countdown.bind(layout, "timeInfoLb");
    layout.members("offer", m_cards);
    layout.members("sprite", m_pictures);
    layout.members("coin", m_prices);
    for (int i = 0; i < kSlots; ++i) {
        layout.member(fmt::format("num{}label", i + 1), m_counts[i]);
        // The slot number is captured by value, since the loop variable is gone by the time of a
        // click.
        layout.button(kHandlers[i], this, [this, i] { gotoBuyItem(i); });
    }
    layout.button("notChooseClick", this, &PeddlersBackUI::notChooseClick);
    layout.button("onClosedClick", this, &PeddlersBackUI::onCloseButtonClick);
}

void PeddlersBackUI::onActive() {
    m_countdown.start(*this);
    for (int i = 0; i < kSlots; ++i) {
        const Dictionary* offer = offerAt(i);
        // Set both ways, because a card hidden at an earlier opening may have an offer now.
        m_cards[i]->setVisible(offer != nullptr);
        if (!offer) continue;
        showImage(m_pictures[i], iconOf(offer->intValue("id")));
        m_counts[i]->setString(offer->text("cnt") + "x");
        m_prices[i]->setString(offer->text("price"));
    }
}

void PeddlersBackUI::gotoBuyItem(int index) {
    const Dictionary* offer = offerAt(index);
    if (!offer) return;
    close();
    // The manager counts slots from 1: the middle card, index 1, is sent as 2.
    QVPeddlersManager::shared()->gotoBuyItem(offer, index + 1);
}

void PeddlersBackUI::notChooseClick() {
    QVPeddlersManager::shared()->doNoChooseAction();
    close();
}

}  // namespace Tolvane
