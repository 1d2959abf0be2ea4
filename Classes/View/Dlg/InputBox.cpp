/*
 * Builds an edit box from an InputBox description and adds it to a parent, so that the dialogs
 * share one font and one setup.
 */
#include "View/Dlg/InputBox.h"

#include "Controller/QVTextureController.h"
#include "Widget/EditBox.h"

namespace Tolvane {

EditBox* addInputBox(Node* parent, const InputBox& input) {
    EditBox* box = EditBox::create(input.size, QVTextureController::shared()->createScale9Sprite(input.background));
    box->addName(input.name);
    box->setPosition(input.position);
    box->setFontName("CCBackBeatRegular.ttf");
    box->setFontSize(input.fontSize);
    box->setFontColor(input.color);
    box->setPlaceHolder(input.placeholder);
    box->setPlaceHolderColor(input.placeholderColor);
    box->setMaxLength(input.maxLength);
    parent->addChild(box);
    // Already a child of the parent; callers keep it to read the text later.
    return box;
}

}  // namespace Tolvane
