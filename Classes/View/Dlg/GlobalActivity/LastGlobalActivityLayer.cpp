/*
 * Adds the count of the common reward to the ranking page; the base bind() is called too, because
 * it binds the holder of the list.
 */
#include "View/Dlg/GlobalActivity/LastGlobalActivityLayer.h"

#include "Text/Label.h"

namespace Tolvane {

void LastGlobalActivityLayer::bind(LayoutBindings& layout) {
    RankingPage::bind(layout);
    layout.member("m_rewardNumTF", m_rewardLabel);
}

void LastGlobalActivityLayer::initialize() {
    m_rewardLabel->setString("+" + awardAllCount());
}

}  // namespace Tolvane
