#pragma once

#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

class QVUserPicture;

// One page of the animal book: four animals and the reward for having them all, or a super animal and its cash.
class QVAnimalBookCell : public GameUIFactory {
public:
    // The numbers are the server's "rewardIndex".
    enum class Side { Left = 1, Right = 2 };

    // Reads the page into that half of the book.
    static QVAnimalBookCell* create(Side side, Node* half);
    explicit QVAnimalBookCell(Side side);
    ~QVAnimalBookCell() override;

    // Without a picture the page is empty.
    void setAnimalBookCell(QVUserPicture* picture, int spread, int spreadCount);

    // "coin", "exp" and "points" as they are, and the last item's id under "item"; none for an empty text.
    static Dictionary* getRewardDic(std::string_view rewards);

private:
    static constexpr int kSlots = 4;

    void newAnimalBookCell(Node* half);
    void bind(LayoutBindings& layout) override;
    void initialize() override;

    bool isLeft() const { return m_side == Side::Left; }
    int firstSlot() const { return isLeft() ? 0 : kSlots; }
    int& rewardFlag() const;
    Dictionary* pageReward() const;
    bool hasGetReward() const { return rewardFlag() == 1; }
    bool canGetReward() const;
    bool canGetCash() const;

    void drawSlot(int slot, int animalId);
    void drawReward();
    void drawSuperAnimal();
    void drawCashReward();
    void highlight(Node* picture, float scale, Node* lightHolder, Point lightPosition, float lightScale);
    void showGlow(bool glows);

    void onGetRewardClick();
    void onGetCashClick();
    void onGetPictureReward(Point start);

    const Side m_side;
    RefPtr<QVUserPicture> m_picture;

    RefPtr<Label> m_pageNumber;
    RefPtr<Node> m_glow;
    RefPtr<Sprite> m_highlight;

    RefPtr<Node> m_familyPanel;
    std::array<RefPtr<Sprite>, kSlots> m_backgrounds;
    std::array<RefPtr<Sprite>, kSlots> m_animals;
    std::array<RefPtr<Label>, kSlots> m_names;
    RefPtr<Sprite> m_rewardBackground;
    RefPtr<Sprite> m_rewardIcon;

    RefPtr<Node> m_superPanel;
    RefPtr<Sprite> m_superAnimal;
    RefPtr<Label> m_cashAmount;
    RefPtr<ControlButton> m_cashButton;
};

}  // namespace Tolvane
