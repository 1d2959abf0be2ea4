#pragma once

#include "Prelude.h"

namespace engine {
class Label;
class LayoutBindings;
class Sprite;
}  // namespace engine

namespace Tolvane {

// One player in the train ranking.
struct TrainRank {
    static TrainRank read(const Dictionary& record);

    int gameuid = 0;
    std::string nickName;
    int level = 0;
    int score = 0;
    int rank = 0;
    int lastRank = 0;  // 0 when there was no earlier ranking
};

// The labels and arrows that show a TrainRank, alike in the rows and in the player's own panel.
class RankLine {
public:
    void bind(LayoutBindings& layout);
    void show(const TrainRank& player);

private:
    RefPtr<Label> m_number;
    RefPtr<Label> m_change;
    RefPtr<Label> m_level;
    RefPtr<Label> m_name;
    RefPtr<Label> m_score;
    RefPtr<Sprite> m_up;
    RefPtr<Sprite> m_down;
    RefPtr<Sprite> m_equal;
};

}  // namespace Tolvane
