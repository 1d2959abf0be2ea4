#pragma once

#include <optional>

#include "Model/ItemAmount.h"
#include "Prelude.h"

namespace Tolvane {

class QVIsoChest;

// Puts the treasure chest that the server has handed out on the farm, and knows what is in it. There are two: the
// player's own, and the one that waits for them on a friend's farm.
class QVChestManager : public Shared<QVChestManager> {
public:
    static constexpr int kCandidates = 3;

    // A chest's text, "item:count,item:count,item:count,k", of which the server has picked number k.
    struct Contents {
        std::vector<ItemAmount> candidates;
        int wonIndex = 0;

        ItemAmount won() const { return candidates[wonIndex]; }
    };

    QVChestManager();
    ~QVChestManager() override;

    // Places the chest of the farm on screen, if there is one and the player's level allows it.
    void loadRewardBox();
    bool isChestPresent() const;
    QVIsoChest* getchest() const { return m_chest; }
    void setchest(QVIsoChest* chest);
    void shakeOnclick();
    void clearData() {}

    // None for "0", which is no chest, and for a malformed text.
    static std::optional<Contents> parseReward(std::string_view text);
    static std::optional<Contents> myRewardList() { return rewardList(false); }
    static std::optional<Contents> fRewardList() { return rewardList(true); }
    static std::optional<Contents> rewardList(bool onFriendsFarm);
    // What is won; no item without a chest.
    static ItemAmount myReward() { return prizeOf(myRewardList()); }
    static ItemAmount fReward() { return prizeOf(fRewardList()); }
    // 0 when opening costs cash; -1 when the server has not said.
    static int freeFlag(bool onFriendsFarm);
    // Marks the chest as taken.
    static void updateBoxStatue(bool onFriendsFarm);

private:
    static ItemAmount prizeOf(const std::optional<Contents>& chest) { return chest ? chest->won() : ItemAmount{}; }
    void _addChest();

    RefPtr<QVIsoChest> m_chest;
};

}  // namespace Tolvane
