/*
 * Combines two offers of the same shape, a digit counter, a progress bar and a global reward in
 * one dialog. The three rewards are paid through the same static rewardAction(), while the offers,
 * the counter and the bar are redrawn by their own show methods from the controller's values.
 */
#pragma once

#include "Ext/BooleanObject.h"
#include "View/Dlg/SharedDialog.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

// Rewards liking the game and sharing it on Facebook, and everybody once there are enough shares. Its state is
// QVShareActivityController's.
class FBShareActivityLayer : public SharedDialog<FBShareActivityLayer> {
public:
    FBShareActivityLayer();
    // Defined where ProgressTimer is a complete type, as it is just forward-declared here and
    // m_bar refers to it.
    ~FBShareActivityLayer() override;

private:
    struct Offer {
        RefPtr<ControlButton> button;
        RefPtr<Label> count;
        RefPtr<Sprite> icon;

        void show(const std::string& reward) const;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    void showOffers();
    void showTotal(int highestLeadingDigit);
    void showProgress();
    void onLikeBtn();
    void onShareBtn();
    void onShared(BooleanObject* succeeded);
    void onGlobalAwardBtn();
    static void rewardAction(const std::string& reward, const Node* from);

    Offer m_like;
    Offer m_share;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_globalRewardLabel;
    RefPtr<Sprite> m_globalRewardIcon;
    RefPtr<ControlButton> m_globalAwardButton;
    std::array<RefPtr<Label>, 6> m_digits;  // the units first
    RefPtr<Node> m_progressLayer;
    RefPtr<Sprite> m_barPicture;
    RefPtr<Sprite> m_star;
    RefPtr<ProgressTimer> m_bar;
};

}  // namespace Tolvane
