#pragma once

#include "View/Iso/ClearableView.h"

namespace Tolvane {

// What wild trees, rocks and an event's mushrooms share: each is in the way until its one tool clears it.
class GarbageView : public ClearableView {
public:
    using ClearableView::checkOver;
    bool checkOver(int x, int y) const override;
    void buyNeedSourceBack() override;
    void dispose() override;

protected:
    // The item id of the tool that clears it.
    virtual int getInputId() const = 0;
    // Sends the command and starts the animation.
    virtual void clear(int useCash) = 0;

    // Stands the view on its cell, with the picture of the static record of that name.
    void showPicture(const std::string& name, const std::function<Point(Size)>& footOf);
    // Whether the server knows it, and it is not on its way out.
    bool takesTaps() const;
    // True when the player's level is too low, or when the tap has gone to the locked parcel under it.
    bool isTapTakenElsewhere();
    bool isInputDragged() const;
    // Clears it if the package holds the tool, and drops the cursor in any case.
    void applyInput();
    void doDestroyGarbageAction(int useCash);
    // Flies the experience of a "clean_output" such as "exp:5".
    void flyExperience(const std::string& cleanOutput);
    void clearDisplayObject() { removeFromParent(); }
};

}  // namespace Tolvane
