#pragma once

#include "Util/Reward.h"

namespace Tolvane {

class QVIsoEntity;
class QVRewardData;

// The flights of a QVRewardData.
enum class QVRewardAnimationType { Coin = 1, Points, Exp, Decoration, TrainScore, Charm, Energy, TrainScore2 };

// What the player sees when an object pays out, takes something in, or lies under a tool. Map views use it through
// QVIsoEntity::flyReward() and flyInputs(). A landing callback may be none; it gets the icon that has landed.
class BuildingUtil {
public:
    BuildingUtil() = delete;

    // Flies each reward of the dictionary to the HUD. A decoration is stored at once, and so are package items when
    // `apply` is set; crediting the amounts is left to the callback, which runs once for each flight.
    static void buildingCollect(QVIsoEntity* view, Dictionary* reward, Callback* onLanded, bool apply = true,
                                Point start = {});
    static void processPackageReward(Point start, const Dictionary* reward, Callback* onLanded, bool apply);
    // In the window: the given point unless it is (0, 0), else the view's cell, else the middle.
    static Point getStartPosition(const QVIsoEntity* view, Point given = {});

    // The same flights for a bundle; nothing is stored or credited.
    static void buildingCollect(const QVRewardData* bundle);
    static void playAnimation(const QVRewardData* bundle, QVRewardAnimationType type);

    // Flies the first of the "item:count" inputs into the view.
    static void buildingInput(const QVIsoEntity* view, const std::vector<std::string>& inputs, Callback* onLanded);

    static void buildingHighlighted(bool on, const QVIsoEntity* view);
};

}  // namespace Tolvane
