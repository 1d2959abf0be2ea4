/*
 * Reads one player's record and writes it into the labels and arrows of a layout; bind() has to
 * come before show(), which uses the members unchecked.
 */
#include "View/Dlg/TrainScore/RankLine.h"

#include <algorithm>

#include "Layout/LayoutBindings.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"

namespace Tolvane {

TrainRank TrainRank::read(const Dictionary& record) {
    // Filled by position, in the order in which TrainRank declares its fields. The last four are
    // all ints, so a swap would still compile.
    return {record.intValue("gameuid"), record.text("nickName"), record.intValue("level"),
            record.intValue("score"),   record.intValue("rank"), record.intValue("lastRank")};
}

void RankLine::bind(LayoutBindings& layout) {
    layout.member("m_numTxt", m_number);
    layout.member("m_changeNumTxt", m_change);
    layout.member("m_levelTxt", m_level);
    layout.member("m_nameTxt", m_name);
    layout.member("m_scoreTxt", m_score);
    layout.member("m_upImg", m_up);
    layout.member("m_downImg", m_down);
    layout.member("m_equalImg", m_equal);
}

void RankLine::show(const TrainRank& player) {
    constexpr int kMostChange = 999;
    // From 8 to 3 is a climb of 5 with the up arrow; from 3 to 8 gives -5, printed as 5 beside the
    // down arrow.
    const int climb = player.lastRank == 0 ? 0 : player.lastRank - player.rank;
    m_number->setString(std::to_string(player.rank));
    m_change->setString(climb == 0 ? "" : std::to_string(std::min(std::abs(climb), kMostChange)));
    m_up->setVisible(climb > 0);
    m_down->setVisible(climb < 0);
    m_equal->setVisible(climb == 0);
    m_level->setString(std::to_string(player.level));
    m_name->setString(player.nickName.empty() ? std::to_string(player.gameuid) : player.nickName);
    m_score->setString(std::to_string(player.score));
}

}  // namespace Tolvane
