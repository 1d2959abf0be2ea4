#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Iso/QVIsoWishingWell.h"

namespace Tolvane {

// A dialog about the wishing well. It holds the well's record too, so a reload of the farm behind it does no harm.
template <class T>
class WishWellDialog : public SharedDialog<T> {
public:
    using SharedDialog<T>::SharedDialog;

    QVIsoWishingWell* getBuild() const { return m_build; }
    T* setBuild(QVIsoWishingWell* build) {
        m_build = build;
        m_well = build->getModel();
        return static_cast<T*>(this);
    }

protected:
    // False once the farm has gone; the view can then do nothing.
    bool isWellOnMap() const { return m_build && m_build->getModel(); }

    RefPtr<QVIsoWishingWell> m_build;
    RefPtr<QVWishWell> m_well = makeRef<QVWishWell>();
};

}  // namespace Tolvane
