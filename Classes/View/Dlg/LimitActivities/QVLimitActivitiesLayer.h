#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoNewAnimalHouse;
class QVNetResult;

// Sells a limited number of super pigs for cash. Between two answers of the server its counters move by themselves.
class QVLimitActivitiesLayer : public SharedDialog<QVLimitActivitiesLayer> {
public:
    QVLimitActivitiesLayer() : SharedDialog("limitActivities.ccbi", "QVLimitActivitiesLayer") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override { unscheduleAll(); }

    void onRefresh();
    void sucCallBack(QVNetResult* result);
    void outoRefresh();
    void showCounters();
    void onSoldNum();

    void onSoldClick();
    void buyInto(QVIsoNewAnimalHouse& house);
    void sucBuyCallBack(QVNetResult* result);

    // What a reply leaves out stays as it was.
    int m_offered = 0;
    int m_price = 0;
    int m_pigId = 0;
    int m_left = 0;
    int m_sold = 0;
    int m_refreshSeconds = 0;

    RefPtr<Label> m_titleLabel;
    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Label> m_leftLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_buyLabel;
    RefPtr<ControlButton> m_buyButton;
    RefPtr<Node> m_soldDigits;
    RefPtr<Node> m_littlePigHolder;
    RefPtr<Node> m_bigPigHolder;
};

}  // namespace Tolvane
