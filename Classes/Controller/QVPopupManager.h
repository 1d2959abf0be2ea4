#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVPopup;
class SecondClickGuard;

// Shows popups one at a time and queues the rest. It is never on screen but counts as running; the current popup is
// its child, which is what makes a modal one swallow touches.
class QVPopupManager : public Shared<QVPopupManager, Node> {
public:
    enum class Place { Back, Front };

    QVPopupManager();
    ~QVPopupManager() override;

    // Queues the popup and closes the current one, so that the front of the queue shows before this returns.
    // Without a container it goes into the popup layer. The current popup is only told: onShowWhileCurrent().
    void showPopup(QVPopup* popup, Callback* onClose = nullptr, Node* container = nullptr, Place place = Place::Back);
    // The same, and the popup that this closes comes back afterwards.
    void pushAndShowPopup(QVPopup* popup, Callback* onClose = nullptr, Node* container = nullptr);
    void showPopupAt(QVPopup* popup, Point position, Callback* onClose = nullptr);
    // Waits for its turn without closing the current popup.
    void enqueuePopup(QVPopup* popup, Node* container = nullptr);

    // Both close the current popup and keep the queue, whose front shows next.
    void closePopup();
    void closeAll() { closePopup(); }

    QVPopup* getCurrentPopup() const { return m_current; }
    // The factor from the 1024 x 768 design to the window.
    float getPopupScale() const { return m_popupScale; }
    float calcScale(Size window);
    // Centres the current popup's layout.
    void setDefaultPosition();

private:
    void addToQueue(QVPopup* popup, Callback* onClose, Node* container, Place place);
    RefPtr<QVPopup> popQueue();
    void showNext();
    void showInternal(QVPopup* popup);
    void playOpenEffect(Node* layout);
    void setNodeOpacity(Node* layout);
    void onPopupShow();
    void onClosePopupNotify(QVPopup* popup);

    float m_popupScale = 1;
    Point m_targetPoint;
    Point m_startPoint;
    RefPtr<QVPopup> m_current;
    std::vector<RefPtr<QVPopup>> m_queue;
    RefPtr<SecondClickGuard> m_secondClickGuard;  // a person's double click acts on no more than the dialog
};

}  // namespace Tolvane
