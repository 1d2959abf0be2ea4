#pragma once

#include "Core/Color.h"
#include "Prelude.h"

namespace engine {
class EditBox;
class Node;
}  // namespace engine

namespace Tolvane {

// An edit box as the dialogs describe it.
struct InputBox {
    std::string name;
    Point position;  // of its middle
    Size size;
    std::string background;
    float fontSize = 0;
    Color3 color = colors::kBlack;
    std::string placeholder;
    Color3 placeholderColor = colors::kGray;
    int maxLength = 0;
};

EditBox* addInputBox(Node* parent, const InputBox& input);

}  // namespace Tolvane
