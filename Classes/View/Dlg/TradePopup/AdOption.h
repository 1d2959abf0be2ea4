#pragma once

#include "View/Dlg/QVPopup.h"

namespace Tolvane {

// The part of a market dialog where the player ticks "advertise", or waits or pays for the next free advertisement.
class AdOption {
public:
    // `onChange` runs whenever isTicked() may have changed.
    explicit AdOption(QVPopup& dialog, std::function<void()> onChange = {});
    ~AdOption();

    void bind(LayoutBindings& layout);
    // Shows the ticked box, or else the cool-down, during which the dialog is ticked and must call this again.
    void refreshNews();
    void hide();
    static void onClose();

    bool isTicked() const { return m_putAd; }
    // Uses up a bought advertisement, or else begins the cool-down.
    static void spendAdvertisement();

private:
    void setTicked(bool ticked);
    void onBuyCdBtn();

    QVPopup& m_dialog;
    std::function<void()> m_onChange;
    RefPtr<Node> m_publishLayer;
    RefPtr<Node> m_publishImg;
    RefPtr<Node> m_cdTimeLayer;
    RefPtr<Label> m_cdTime;
    bool m_putAd = false;
};

}  // namespace Tolvane
