#pragma once

#include "Layout/LayoutBindings.h"
#include "Prelude.h"
#include "Scene/Layer.h"
#include "View/Dlg/PopupTag.h"

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace Tolvane {

// The long-lived controller of a dialog, the HUD or a page. The popup itself is never on screen: its layout is, as a
// child of a container. It always counts as running, so its own actions and timers work.
class QVPopup : public Layer, public LayoutOwner {
public:
    // A modal popup swallows every touch that reaches this priority; buttons and lists come earlier.
    static constexpr int kModalTouchPriority = 3;

    explicit QVPopup(std::string_view layoutFile = {}, std::string_view className = "QVPopup",
                     int popupTag = PopupTag::kNone);
    ~QVPopup() override;

    // Showing and closing. Dialogs are shown through QVPopupManager, which calls showPopup().
    virtual void showPopup();
    virtual void showAt(Point position);
    // Harmless on a closed popup. The caller may go on using the popup until the end of the frame.
    virtual void close();
    // Hides a popup that is not modal, leaving it in its container.
    virtual void hidePopup();
    // Reads the layout ahead of the first show.
    void preload();
    void removeFromContainer();

    // What a dialog overrides besides bind(), in the order of the calls.
    virtual void initialize() = 0;        // once after each read of the layout
    virtual void onActive() {}            // at every show: fill in from the model
    virtual void onShowCompleted() {}     // the open effect has ended
    virtual void onShowWhileCurrent() {}  // the manager was asked to show it while it is on screen
    virtual void onGameTick() {}          // every second, while in the game controller's tick queue
    virtual void onEnterFrame() {}        // every frame, while in its frame queue
    virtual void onClose() {}             // at the start of every close
    // The language has changed: drops the layout, then calls dispose().
    virtual void onReloadCCB();
    virtual void dispose() {}
    // After a modal close on a small screen: drops the layout, then calls purgePopup().
    virtual void cleanAll();
    virtual void purgePopup() = 0;

    // The layout's root; none until it is read.
    Node* getNode() const { return m_node; }
    Node* getDisplyObject() const { return m_node; }
    void setDisplyObject(Node* node) { m_node = node; }
    const std::string& getCCBFileName() const { return m_layoutFile; }
    void setCCBFileName(std::string_view file);
    bool getCCBLoaded() const { return m_layoutLoaded; }
    void setCCBLoaded(bool loaded) { m_layoutLoaded = loaded; }
    // Reads a further layout into `parent`.
    static Node* loadCCBFile(std::string_view file, Node* parent, Ref* owner, int tag, bool backdrop = false);

    // Settings
    Node* getParentContainer() const { return m_container; }
    // Ignores none.
    void setParentContainer(Node* container);
    const std::string& getClassName() const { return m_className; }
    void setClassName(std::string_view name) { m_className = name; }
    int getPopupTag() const { return m_popupTag; }
    void setPopupTag(int tag) { m_popupTag = tag; }
    // A modal popup has a backdrop and swallows the touches under it.
    bool isModal() const { return m_modal; }
    void setModal(bool modal) { m_modal = modal; }
    bool getCloseOnKeyBackPressed() const { return m_closesOnBackKey; }
    void setCloseOnKeyBackPressed(bool closes) { m_closesOnBackKey = closes; }
    bool getOpenEffect() const { return m_hasOpenEffect; }
    void setOpenEffect(bool effect) { m_hasOpenEffect = effect; }
    // Whether the open effect fades table cells too.
    bool getCellOpacity() const { return m_fadesCells; }
    void setCellOpacity(bool fades) { m_fadesCells = fades; }
    bool getAllowCleanOnClose() const { return m_cleansOnClose; }
    void setAllowCleanOnClose(bool cleans) { m_cleansOnClose = cleans; }
    // Runs at every modal close.
    Callback* getOnCloseCallback() const { return m_onClose; }
    void setOnCloseCallback(Callback* callback) { m_onClose = callback; }
    // The scale at which every layout is shown.
    static void setPopupScale(float scale);

    // These scale and move the layout too.
    void setScale(float scale) override;
    using Layer::setPosition;
    void setPosition(Point position) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch*) override { return true; }

protected:
    // Reads the layout into the container; nothing without one.
    void readCcbiFile();

private:
    void attachKeptLayout();
    void announceShow();
    void fadeOutBackdrop();
    void onCCBReloadNotified() { onReloadCCB(); }

    static AppStatic<float> m_sPopupScale;

    std::string m_layoutFile;
    std::string m_className;
    int m_popupTag;
    RefPtr<Node> m_node;
    WeakPtr<Node> m_container;
    WeakPtr<Node> m_attached;  // what the last show put into the container: the backdrop, or the layout itself
    RefPtr<Callback> m_onClose;
    bool m_modal = true;
    bool m_closesOnBackKey = true;
    bool m_hasOpenEffect = true;
    bool m_fadesCells = true;
    bool m_cleansOnClose = true;
    bool m_layoutLoaded = false;
    bool m_isClosing = false;
};

}  // namespace Tolvane
