#pragma once

#include "Util/QVStaticData.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The shop's records that stand for a tree chosen by chance.
inline constexpr char kSpecialTreeName[] = "specialTree";
inline constexpr char kSpecialForestName[] = "specialForest";

// Explains one of them; the layout says it all.
template <class T>
class SpecialTreeIntro : public SharedDialog<T> {
public:
    using SharedDialog<T>::SharedDialog;

private:
    void bind(LayoutBindings& layout) override { layout.button("onClose", this, &GameUIFactory::onCloseButtonClick); }
    void initialize() override { QVStaticData::shared()->setSpeTreeIntroLock(1); }
};

class QVSpeTreePop : public SpecialTreeIntro<QVSpeTreePop> {
public:
    QVSpeTreePop() : SpecialTreeIntro("speTreeIntroPop.ccbi", "QVSpeTreePop", PopupTag::kSpecialTree) {}
};

class QVSpecialForestLayer : public SpecialTreeIntro<QVSpecialForestLayer> {
public:
    QVSpecialForestLayer()
        : SpecialTreeIntro("speForestIntroPop.ccbi", "QVSpecialForestLayer", PopupTag::kSpecialForest) {}
};

}  // namespace Tolvane
