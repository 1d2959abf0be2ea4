#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;

// One reward to show and to credit, with the point from which it flies.
class QVRewardData : public Ref {
public:
    bool init() override;

    // The middle of the screen, unless a view on the map is named.
    Point getStartPosition() const { return startPosition; }
    void setStartPosition(QVIsoEntity* view);

    int getExp() const { return exp; }
    void setExp(int amount) { exp = amount; }
    int getCoin() const { return coin; }
    void setCoin(int amount) { coin = amount; }
    int getPoints() const { return points; }
    void setPoints(int amount) { points = amount; }
    int getCharm() const { return charm; }
    void setCharm(int amount) { charm = amount; }
    int getEnergy() const { return energy; }
    void setEnergy(int amount) { energy = amount; }
    int getTrainScore() const { return trainScore; }
    void setTrainScore(int amount) { trainScore = amount; }
    int getDecorationItemId() const { return decorationItemId; }
    void setDecorationItemId(int itemId) { decorationItemId = itemId; }
    int getDecorationCount() const { return decorationCount; }
    void setDecorationCount(int count) { decorationCount = count; }
    const std::map<int, int>& getPackageRewards() const { return packageRewards; }
    // Replaces an earlier count of the same item.
    void addPackageReward(int itemId, int count) { packageRewards[itemId] = count; }

    // Runs when the flight ends.
    Callback* getCallback() const { return callback; }
    void setCallback(Callback* onLanded) { callback = onLanded; }
    bool getUpdateValue() const { return updateValue; }
    void setUpdateValue(bool update) { updateValue = update; }

private:
    Point startPosition;
    int exp = 0;
    int coin = 0;
    int points = 0;
    int charm = 0;
    int energy = 0;
    int trainScore = 0;
    int decorationItemId = 0;
    int decorationCount = 0;
    std::map<int, int> packageRewards;
    RefPtr<Callback> callback;
    bool updateValue = false;
};

}  // namespace Tolvane
