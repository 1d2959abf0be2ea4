#pragma once

namespace Tolvane {

// What the developers' walk through the dialogs covers, and how long it stays.
class QVTestComDataFunc {
public:
    static constexpr int m_lanNum = 15;
    static constexpr int m_popNum = 5;
    static constexpr int m_tabPopNum = 1;
    static constexpr int m_multiShowTime = 2;    // shows of each popup
    static constexpr int m_showPopInterval = 1;  // ticks for which an automatic walk leaves it open

    QVTestComDataFunc() = delete;

    // Each takes an index into its list. A language without texts is stored, and the texts stay as they were.
    static void setLanguage(int index);
    static void showPop(int index);
    static void showTabPop(int index, int tab);
    static int getTabNum(int index);
};

}  // namespace Tolvane
