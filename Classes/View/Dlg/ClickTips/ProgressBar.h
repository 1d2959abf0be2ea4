#pragma once

#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

class QVIsoEntity;

// The timer bar of a map object that grows, produces or is being built: a title, a clock, a fill, and a button that
// ends the wait for cash. It stands on its own, or is attached to the tool menu. Each use makes a new one.
class ProgressBar : public GameUIFactory {
public:
    // With no more than this left, a speed-up costs nothing.
    static constexpr int kFreeSeconds = 59;

    // Opens a bar of its own over the view. `itemId` is that of the view's static record.
    static ProgressBar* show(QVIsoEntity* entity, int itemId);
    ProgressBar(QVIsoEntity* entity, int itemId);
    ~ProgressBar() override;

    // Shows the bar inside the tool menu's layout, which places it and handles the touches on its button.
    void attachTo(Node* board);
    void close() override;
    void onGameTick() override;
    void removeGameTick();
    void speedUpClick();

    // What the tool menu changes
    void setProgressTitleTTF(const std::string& text);
    void setProgressBarTTF(const std::string& time, int left, int total);
    // Without the gauge, the title and the clock stand above the speed button, with room for a queue cell between.
    void setProgressBarNodeVisible(bool visible);
    // Words in place of the clock, and no speed button.
    void showStatus(const std::string& text, bool filled);
    Node* getSpeedBtnNode() const { return m_speedBtnNode; }
    bool isTouchInSpeedButton(const Touch* touch) const;

    // The gauge and the button, in the layout's space.
    Rect getNodeRect() const;
    // In the window.
    Point getSpeedButtonPos() const;
    Rect getSpeedButtonBox() const;  // in the window's points

private:
    void fitCaptionsPlate();

    struct BarInfo {
        int left = 0;  // seconds
        int total = 0;
        std::string titleKey;
        int cost = 0;  // cash
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    BarInfo _getBarInfo() const;
    void _populateBarInfo();
    bool isFree(const BarInfo& info) const;
    bool isZooHouse() const;
    bool staysAfterSpeedUp() const;
    void blinkForTutorial();
    void placeAtEntity();
    void updatePosition();

    WeakPtr<QVIsoEntity> m_entity;
    int m_itemId;
    std::string m_typeText;
    std::string m_tutorialState;  // the last one that made the button blink
    bool m_isAttached = false;

    RefPtr<Label> m_titleLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Node> m_captions;
    RefPtr<Node> m_captionsPlate;  // shown with the captions over the map, without the bar
    RefPtr<Node> m_speedBtnNode;
    RefPtr<ControlButton> m_speedButton;
    RefPtr<Node> m_speedIcon;
    RefPtr<Node> m_fill;
    RefPtr<Node> m_track;
    RefPtr<Node> m_mask;
};

}  // namespace Tolvane
