#pragma once

#include <array>

#include "Model/QVEntity.h"
#include "View/Dlg/SharedDialog.h"
#include "View/Iso/ActionTool.h"

namespace Tolvane {

class ProgressBar;
class QVIsoEntity;

// The tool menu: the board that opens beside a tapped map object. The player drags its tools out onto the map, where
// the views act on them. It also carries a workshop's queue and stars, and the object's timer bar.
class ClickTips : public SharedDialog<ClickTips> {
public:
    ClickTips();
    ~ClickTips() override;

    // Opening: with the view's own tools, with the tools of move mode, and for the monkey. `menuType` has no effect.
    void show(QVIsoEntity* entity, int menuType = 0);
    void showRotate(QVIsoEntity* entity, const std::vector<ActionTool>& tools);
    void showMonkeyTip(QVIsoEntity* entity);
    void showPopup() override;
    // Posts "tipclose".
    void close() override;
    // Closes it without telling anybody.
    void resetconfigActionTool();
    bool getHasTipsShow() const { return m_isShown; }
    bool isShownFor(const QVIsoEntity* entity) const { return m_isShown && getIsoEntity() == entity; }

    // Its object. The mine and the train station count as no workshop.
    QVIsoEntity* getIsoEntity() const { return m_entity; }
    void setIsoEntity(QVIsoEntity* entity);
    void setIsoHighLight(bool on);
    bool isFarm() const;
    bool isNewAnimal() const;
    bool isNewAnimalHouse() const;
    bool isPetHouse() const;
    bool isWorkshop() const;
    bool isPasture() const;
    static bool takesRecipes(std::string_view kindText, std::string_view recordName);

    // A board that closes as its tool is dragged waits until the finger has left the press, so that a tap on a tool
    // leaves it open.
    void followToolDrag(const Touch& touch);
    // The end of a drag: the button comes back, and the tool is dropped on a cell.
    void showClickButton();
    void doToolUpAction(int gridX, int gridY);

    // Hit tests. The first is true for any of the others.
    bool isTouchInBtn(Touch* touch) const;
    bool isTouchInTipButtons(Touch* touch) const;
    bool isTouchInRefreshBtn(Touch* touch) const;
    bool isTouchInBuyCell(Touch* touch) const;
    bool isTouchInSpeedButon(Touch* touch) const;

    // The gauge on a zoo animal's caress tool
    static Node* menuCareIconMake(int care, int needed);
    void updateMenuCareIcon(int care, int needed);

    // A workshop's queue
    // An empty name stands for the picture of the dragged tool. A cell that is filled stays as it is.
    void addCell(int index, const std::string& picture = {});
    void clearCell(int index);
    void updateCells(bool announceFull, const std::vector<QVEntity::ProducingInfo>& queue);
    // Whether the touch is on or near one of the first `count` cells.
    bool isTouchInCells(const Touch* touch, int count) const;
    // Set while the dragged product hovers over the cells, where dropping it counts as dropping it on the workshop.
    bool getIsOverCell() const { return m_isOverCell; }
    void setIsOverCell(bool over) { m_isOverCell = over; }

    // The timer bar
    ProgressBar* getprogressBar() const { return m_bar; }
    // Builds the bar again, and keeps the board, which may have grown, inside the window.
    void resetStatusBar();
    bool isSpeedBtnVisible() const { return m_isSpeedBtnVisible; }
    // In the window; (0, 0) without a bar.
    Point getSpeedButtonPos() const;
    void speedUpClick();

    // Puts the board beside its object and inside the window; the map may scroll along.
    void updatePosition(bool scrollMap);
    // The tutorials' highlight step; every frame, despite the name.
    void doOnGameTick();
    // A pulse on the first tool, until the menu closes.
    void effectButton();
    void stopEffectButton();

    void onEnter() override;
    void onExit() override;

private:
    enum class Mode { Normal, Rotate, Monkey };

    static constexpr int kToolsPerPage = 5;
    static constexpr int kMostCells = 9;

    // ClickTips.cpp
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onShowWhileCurrent() override { showPopup(); }
    void onReloadCCB() override {}
    void openFor(QVIsoEntity* entity, Mode mode);
    void releaseParts();
    void readEntityKind();
    void takeToolsOfEntity();
    bool hasMoveModeTools() const;

    // ClickTipsButtons.cpp
    void buildButtons();
    void showPage();
    int pageCount() const;
    static void setButtonShown(ControlButton& button, bool shown);
    void dressButton(ControlButton& button, const ActionTool& tool);
    Node* _menuDragIconMake(const ActionTool& tool) const;
    bool _needShowNail(const ActionTool& tool) const;
    void onRefreshBtnClick();
    const ActionTool* toolOf(const Node& button) const;
    Node* nodeToHighlight(const std::string& id) const;
    void stopPulsing(Node* button);

    // ClickTipsDragging.cpp
    void onToolPressed(ControlButton* button);
    void useMoveModeTool(ToolKind kind);
    void openMateChooser();
    bool offerMissingItem(const ActionTool& tool);
    void startDrag(const ActionTool& tool, Point start);
    bool _isAutoClose() const;

    // ClickTipsStatus.cpp
    const QVEntity* workshopModel() const;  // none unless the board shows a queue
    void hideWorkCells();
    void _showWorkCell();
    int cellPrice() const;
    void onbuyCellButtonClick();
    void _configStatusBar();
    void followPen();
    void placeStatusBar();
    Point underPen() const;
    void closeStatusBar();
    void _configLevelStar();
    void onUpgradeInfoClick();
    void placeBesideEntity();
    Rect getNodeRect() const;

    WeakPtr<QVIsoEntity> m_entity;
    Mode m_mode = Mode::Normal;
    std::string m_kindText;  // the "type" of the entity's static record
    std::string m_recordName;
    bool m_isShown = false;

    std::vector<ActionTool> m_tools;
    std::string m_offerId;  // the tool that is shown greyed
    int m_page = 0;         // from 0; it carries over to the next object
    std::string m_highlightId;

    std::array<RefPtr<Node>, kToolsPerPage> m_rows;  // row n has n + 1 buttons
    std::array<std::array<RefPtr<ControlButton>, kToolsPerPage>, kToolsPerPage> m_rowButtons;
    RefPtr<Node> m_row;  // the one in use, and its buttons
    std::vector<RefPtr<ControlButton>> m_buttons;
    RefPtr<ControlButton> m_draggedButton;
    bool m_closesOnDrag = false;
    RefPtr<ControlButton> m_effectButton;
    RefPtr<ControlButton> m_pageButton;
    RefPtr<Node> m_pageDots;

    std::array<RefPtr<Node>, kMostCells> m_cells;
    std::array<RefPtr<Label>, kMostCells> m_cellLabels;  // visible while the cell is empty
    RefPtr<Label> m_waitLabel;
    RefPtr<Node> m_buyCellNode;
    RefPtr<ControlButton> m_buyCellButton;
    RefPtr<Node> m_buyCellIcon;
    RefPtr<Label> m_buyCellPrice;
    bool m_isCellFilled = false;
    bool m_isOverCell = false;

    RefPtr<ProgressBar> m_bar;
    bool m_isSpeedBtnVisible = false;
    RefPtr<Node> m_upgradeInfoLayer;
    std::array<RefPtr<Sprite>, 3> m_stars;
    // Where on the board its object stands.
    float m_marginwidth = 400;
    float m_marginheight = 310;
    bool m_isWideScreen = false;
    Point m_wideScreenShift;  // of the queue
};

}  // namespace Tolvane
