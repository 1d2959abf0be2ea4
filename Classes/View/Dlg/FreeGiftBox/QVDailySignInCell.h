/*
 * Declares the table cell for a row of days: bind fills m_columns with the layout's widgets, and
 * drawCell then sets them anew for whichever row it is given.
 */
#pragma once

#include <array>

#include "View/Dlg/FreeGiftBox/SignInMonth.h"
#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// One week of the sign-in calendar.
class QVDailySignInCell : public QVCellBase {
public:
    QVDailySignInCell() : QVCellBase("dailySignInItem.ccbi") {}

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    // The widgets of one day; layer is hidden when the row has no day for the column.
    struct Column {
        RefPtr<Node> layer;
        RefPtr<Node> missedLabel;
        RefPtr<Node> lock;
        RefPtr<Node> signedMark;
        RefPtr<Label> date;
        RefPtr<Sprite> reward;
        RefPtr<Sprite> background;
        RefPtr<ControlButton> signButton;
        RefPtr<ControlButton> makeUpButton;
    };

    static void changeItem(const Column& column, const SignInMonth::Day& day);
    void onSignClick(ControlButton* sender);
    void onRemedyClick(ControlButton* sender);

    std::array<Column, SignInMonth::kDaysPerRow> m_columns;
    // The row last drawn, which onSignClick draws again.
    int m_row = 0;
};

}  // namespace Tolvane
