#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVProgressBar;

// Shown while a farm loads. Its bar knows nothing of the real progress: it runs almost to the end and waits there.
class loadScreen : public SharedDialog<loadScreen> {
public:
    loadScreen();

    QVProgressBar* getProgressBar() const { return m_progressBar; }
    void setProgressBar(QVProgressBar* bar);

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;

    RefPtr<Label> m_loadText;
    RefPtr<Sprite> m_dots;
    RefPtr<QVProgressBar> m_progressBar;
};

}  // namespace Tolvane
