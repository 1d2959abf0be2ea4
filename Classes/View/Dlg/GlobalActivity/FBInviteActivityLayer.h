/*
 * Declares one page that serves three kinds of activity, told apart by the mode given at
 * construction. bind() fills the layout members and has to run before the other methods use them.
 * Stages and bar are drawn from the shared controller's awards, while the amount to hand in lives
 * in the page itself.
 */
#pragma once

#include <array>

#include "View/Dlg/GlobalActivity/ActivityPage.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

// The player's own way towards a goal: five rewards along a bar, for friends invited, trains sent or goods handed in.
class FBInviteActivityLayer : public ActivityPage {
public:
    // Decides which counter progress() reads, which parts are visible and how a claim is sent.
    enum class Mode { Invite, TrainOrder, Contribute };

    explicit FBInviteActivityLayer(Mode mode)
        : ActivityPage("fbInviteActivity.ccbi", "FBInviteActivityLayer"), m_mode(mode) {}

private:
    // One reward along the bar. Its index in m_stages is also that of its award in selfAwards.
    struct Stage {
        RefPtr<Label> count;
        RefPtr<Label> threshold;
        RefPtr<Sprite> picture;
        RefPtr<Node> notReachedMark;
        RefPtr<Node> claimedMark;
        RefPtr<Node> claimButton;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    int progress() const;
    void showDetail();
    void showStage(const Stage& stage, const QVGlobalActivityController::Award* award) const;
    void showBar();
    void onRewadClick(Node* sender);
    void onParticipateBtn();

    // Handing in. The amount changes for as long as a button is held.
    void showContribution();
    void showAmount();
    void onMinusBtnDown() { startStepping(-1); }
    void onPlusBtnDown() { startStepping(1); }
    void startStepping(int direction);
    void stepAmount();
    void stopStepping() { unschedule(&FBInviteActivityLayer::stepAmount); }
    void onContributeBtn();

    const Mode m_mode;
    // These three serve Contribute only. showAmount() keeps m_chosen between 0 and m_owned, and
    // m_direction is 1 or -1 once a step has begun.
    int m_owned = 0;
    int m_chosen = 0;
    int m_direction = 0;

    std::array<Stage, 5> m_stages;
    RefPtr<Label> m_detailLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Node> m_timePicture;
    RefPtr<Sprite> m_activityPicture;
    RefPtr<Node> m_goalPicture;
    RefPtr<Node> m_inviteButton;
    RefPtr<Sprite> m_barPicture;
    RefPtr<Node> m_barHolder;
    RefPtr<ProgressTimer> m_bar;
    RefPtr<Node> m_star;
    RefPtr<Node> m_tipMarker;
    RefPtr<Label> m_tipLabel;

    RefPtr<Node> m_contributeLayer;
    RefPtr<Sprite> m_itemPicture;
    RefPtr<Label> m_amountLabel;
    RefPtr<ControlButton> m_minusButton;
    RefPtr<ControlButton> m_plusButton;
    RefPtr<ControlButton> m_contributeButton;
};

}  // namespace Tolvane
