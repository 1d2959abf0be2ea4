#pragma once

#include <string>

#include "Input/Listener.h"
#include "Widget/Widget.h"

namespace engine {

class EditBox;
class Label;
class NineSliceSprite;

// Hears what the player does in an EditBox.
class EditBoxDelegate {
public:
    virtual void onEditingBegan(EditBox*) {}
    virtual void onTextChanged(EditBox*) {}
    // By the return key, the back key or a touch elsewhere.
    virtual void onEditingEnded(EditBox*) {}
    // After the editing has ended by the return key.
    virtual void onReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

// One line of text that the player types after a tap on it, anchored at its centre. It takes no input while it is
// hidden or disabled.
class EditBox : public Widget, public TextInputDelegate {
public:
    // The background may be none.
    static EditBox* create(Size size, NineSliceSprite* background);
    EditBox(Size size, NineSliceSprite* background);
    bool init() override;

    void setText(const std::string& text);
    std::string getText() const;
    // Shown while the box is empty, in grey unless another colour is given.
    void setPlaceHolder(const std::string& text);
    void setPlaceHolderColor(Color3 color);
    // How many characters can be typed; there is no limit at first.
    void setMaxLength(int characters) { m_maxLength = static_cast<std::size_t>(characters); }
    void setFontName(const std::string& name);
    void setFontSize(float points);
    void setFontColor(Color3 color);
    // The delegate is only watched.
    void setDelegate(Listener<EditBoxDelegate> delegate) { m_delegate = std::move(delegate); }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_editing; }

    void onExit() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void onRelease(const Touch& touch) override;
    void onTextEntered(std::string_view text) override;
    void onTextComposed(std::string_view text) override;
    void onBackspaceKey() override;
    void onReturnKey() override;
    void onFocusLost() override;

    bool takesInput() const { return isEnabled() && isVisibleInTree(); }
    void edit(std::u32string characters);
    void blinkCaret();
    void showText();

    RefPtr<NineSliceSprite> m_background;
    RefPtr<Label> m_label;
    RefPtr<Node> m_caret;
    Listener<EditBoxDelegate> m_delegate;

    std::u32string m_characters;
    std::string m_composition;  // what the input method has not entered yet
    std::string m_placeHolder;
    std::size_t m_maxLength = std::u32string::npos;
    Color3 m_fontColor;
    Color3 m_placeHolderColor = colors::kGray;
    bool m_editing = false;
};

}  // namespace engine
