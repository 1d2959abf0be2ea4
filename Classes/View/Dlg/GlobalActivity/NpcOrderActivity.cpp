/*
 * Picks which activity to announce and sets picture, text, time and link button to match. The
 * choice is made once, in initialize(), from the state of the shared activity controller.
 */
#include "View/Dlg/GlobalActivity/NpcOrderActivity.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {

void NpcOrderActivity::bind(LayoutBindings& layout) {
    layout.member("m_activityImg", m_picture);
    layout.member("m_activityDetailTF", m_detailLabel);
    layout.member("m_activityTimeTF", m_timeLabel);
    layout.member("m_linkBtn", m_linkButton);
    layout.button("onLinkBtnClick", this, &NpcOrderActivity::onLinkBtnClick);
}

// The layout is that of the visitors' orders.
void NpcOrderActivity::initialize() {
    const bool truck = activity().isOrderCarDoubleReward();
    // Doubled truck orders win when both are on, and they alone count down to an end time of their
    // own.
    const bool pig = !truck && activity().getcanShowSuperPigSp();
    m_timeLabel->setString(activity().getLeftTime(truck ? activity().carOrderEndTime : activity().endTime));
    m_linkButton->setVisible(pig);
    // With neither on, the picture and text of the layout stay as they are.
    if (!truck && !pig) return;
    showImage(m_picture, truck ? "orderCarDouble.png" : "news_superPig.png");
    m_detailLabel->setString(localized(truck ? "EventNpc_Text2" : "activityLink"));
}

void NpcOrderActivity::onLinkBtnClick() {
    QVUtilies::fbShowFansWall(QVStaticData::shared()->stringFromKey("fan_page_url"));
}

}  // namespace Tolvane
