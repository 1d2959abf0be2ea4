/*
 * Draws a mail box row about a visitor: a breeding, stolen goods or a chest that was found.
 * drawCell tells the kinds apart by the keys that the message holds, fills in the title and time,
 * and leaves the breeding story and the icons of the goods to helpers. The messages belong to
 * QVNewMailLayer; the cell keeps just the visitor's uid, which its button uses for a visit.
 */
#include "View/Dlg/Mail/ThiefMessageCell.h"

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr std::size_t kMostIcons = 6;
constexpr float kIconWidth = 90;

std::string nameOf(const std::string& itemId) {
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    // An id that is not in the database gives an empty name, so the sentence around it can still
    // be built.
    return record ? localized(record->name) : "";
}

// In the ink of the row's other texts, standing on the icon's lower right corner.
Label* countLabel(int count) {
    Label* label = Label::create(std::to_string(count), kGameFont, 30);
    label->setColor(kInk);
    label->setHorizontalAlignment(TextAlignment::Right);
    label->setAnchorPoint({1, 0});
    return label;
}

}  // namespace

void ThiefMessageCell::bind(LayoutBindings& layout) {
    layout.member("m_titleTF", m_titleLabel);
    layout.member("m_timeTF", m_timeLabel);
    layout.member("story", m_storyLabel);
    layout.member("a_itemLayer", m_goodsHolder);
    layout.button("onFbBtn", this, &ThiefMessageCell::onFbBtn);
}

void ThiefMessageCell::drawCell(int row) {
    const auto& messages = QVNewMailLayer::shared()->getThiefData();
    if (row >= std::ssize(messages)) return;
    const Dictionary& message = *messages[row];
    const bool isBreeding = message.contains("type");
    // A breeding message can carry a name. If that is empty, the fuid is shown, as it is for the
    // other kinds.
    const std::string& visitor = message.text(isBreeding && !message.text("name").empty() ? "name" : "fuid");
    const std::string time = CommUtil::getTime(message.intValue("time"));
    m_visitorUid = message.intValue("fuid");
    m_titleLabel->setString(localized("thiefItemTitle", visitor));
    m_timeLabel->setString(isBreeding ? time : localized("thiefItemTimeTF", time));
    // Both are cleared first, since the cell may have shown another message before and each kind
    // fills at most one of them.
    m_storyLabel->setString("");
    m_goodsHolder->removeAllChildren();

    if (isBreeding) return showBreeding(message, visitor);
    if (message.contains("items")) return showStolenGoods(message.text("items"));
    m_storyLabel->setString(localized("msg_findChest", visitor));
}

void ThiefMessageCell::showBreeding(const Dictionary& message, const std::string& visitor) {
    // The sentence needs all three animals. If one is missing, the story stays blank.
    if (!message.contains("fyanimal") || !message.contains("manimal") || !message.contains("fbanimal")) return;
    m_storyLabel->setString(localized("newanimal_breedMessage", visitor, nameOf(message.text("fyanimal")),
                                      nameOf(message.text("manimal")), nameOf(message.text("fbanimal"))));
}

void ThiefMessageCell::showStolenGoods(const std::string& items) {
    std::vector<ItemAmount> goods = ItemAmount::parseList(items);
    // min makes sure that the list is only ever shortened: nine goods become 6, while two stay 2
    // and are not padded with blank entries.
    goods.resize(std::min(goods.size(), kMostIcons));
    float x = std::trunc((m_goodsHolder->getContentSize().width - 110.f * goods.size()) / 2);
    for (const ItemAmount& stolen : goods) {
        Node* icon = BoardUtil::put(*m_goodsHolder, BoardUtil::picture(iconOf(stolen.id)), {x, 10});
        icon->setAnchorPoint({0, 0});
        // Brings the picture to a width of 90 and keeps its proportions: one 180 wide is scaled by
        // 0.5. The lower bound of 1 avoids a division by zero for a picture without width.
        icon->setScale(kIconWidth / std::max(icon->getContentSize().width, 1.f));
        BoardUtil::put(*m_goodsHolder, countLabel(stolen.count), {x + kIconWidth, 10});
        x += 100;
    }
}

void ThiefMessageCell::onFbBtn(ControlButton* sender) {
    if (sender->hasMovedVertically()) return;
    QVNewMailLayer::shared()->close();
    QVGameController::shared()->visitNeighbor(m_visitorUid, "", false);
}

}  // namespace Tolvane
