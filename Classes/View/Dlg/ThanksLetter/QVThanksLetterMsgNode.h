#pragma once

#include "Layout/LayoutBindings.h"
#include "Prelude.h"

namespace engine {
class Label;
class Timelines;
}  // namespace engine

namespace Tolvane {

// One letter of the pile, in an envelope that opens and closes.
class QVThanksLetterMsgNode : public Node, public LayoutOwner {
public:
    QVThanksLetterMsgNode();
    ~QVThanksLetterMsgNode() override;
    bool init() override;
    void bind(LayoutBindings& layout) override;

    void setMsg(const std::string& name, const std::string& text, bool hasCard);
    void runOpen() { play("open"); }
    void runClose() { play("close"); }
    void runNomal() { play("nomal"); }

    // The flap moved by hand, from frame 0 (open) to 11 (shut).
    void setAnimation(int frame);
    void dragEnd() { stepTowards(kLastFrame); }
    void dragBack() { stepTowards(0); }

private:
    static constexpr int kLastFrame = 11;

    void play(std::string_view timeline);
    void stepTowards(int frame);
    void stepFlap();

    RefPtr<Timelines> m_timelines;
    RefPtr<Node> m_flapBack;
    RefPtr<Node> m_flap;
    RefPtr<Node> m_sheet;
    RefPtr<Node> m_card;
    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_textLabel;
    int m_frame = 1;
    int m_targetFrame = 0;
};

}  // namespace Tolvane
