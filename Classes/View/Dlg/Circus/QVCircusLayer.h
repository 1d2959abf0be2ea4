/*
 * Declares the circus dialog, whose handlers hand over to one another through timers, animation
 * callbacks and server replies. Only the id of the animal bought is state of its own; the rest of
 * the members are nodes that bind() fills in, and the counts and offers are kept by the circus
 * manager.
 */
#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVNetResult;

// The circus sells one boxed animal a visit, for cash. Five purchases light five lamps and make the sixth free.
class QVCircusLayer : public SharedDialog<QVCircusLayer> {
public:
    QVCircusLayer();
    ~QVCircusLayer() override;

private:
    // Also the highest purchase count: the purchase made at 5 is free and puts the count back to
    // 0.
    static constexpr int kLamps = 5;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    void refreshDate();
    void showBox(bool opening);
    void showPrice();
    void showRefreshPrice();
    void showTimeLeft(int seconds);
    void enableTrading(bool enabled);
    // Static because it depends on the shared circus state alone.
    static bool isNextFree();

    // The owner's chatter
    void onEmptyClick();
    void removeClick();

    void onRefreshClick();
    void onRefreshCallback(QVNetResult* result);
    // Ends a refresh, and also resets the display on each opening.
    void waitClick();

    void onBuyDownBtn();
    void onBuyClick();
    void destroyAni();
    static void updateNewAnimal(int animalId, int character);
    void showYoungAnimal(int animalId);
    void onSuccessCallback(QVNetResult* result);

    void onCircusPopClose();
    void showAnimalBook();

    int m_boughtId = 0;  // since the dialog was opened

    RefPtr<Node> m_closedPanel;
    RefPtr<Node> m_openPanel;
    RefPtr<Label> m_clock;
    RefPtr<Label> m_waitTime;
    RefPtr<Node> m_ring;
    // Only its position is used, as the point from which the box and the young animal are placed.
    RefPtr<Node> m_ringMiddle;
    RefPtr<Label> m_price;
    RefPtr<Node> m_cashSign;
    RefPtr<Node> m_freeHint;
    RefPtr<Node> m_freeBox;
    // Lamp i is lit while i is below the purchase count.
    std::array<RefPtr<Node>, kLamps> m_lamps;
    RefPtr<Label> m_freeRefreshes;
    RefPtr<Node> m_refreshPriceGroup;
    RefPtr<Label> m_refreshPrice;
    RefPtr<Node> m_spinner;
    RefPtr<Node> m_bubble;
    RefPtr<Label> m_chatter;
    RefPtr<Sprite> m_buyPicture;
    RefPtr<ControlButton> m_buyButton;
    RefPtr<ControlButton> m_refreshButton;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<ControlButton> m_ownerButton;
};

}  // namespace Tolvane
