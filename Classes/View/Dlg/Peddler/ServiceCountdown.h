#pragma once

#include "View/Dlg/QVPopup.h"

namespace Tolvane {

// The line of a peddler dialog that counts down his service time.
class ServiceCountdown {
public:
    // The name of the dialog in the per-second queue.
    explicit ServiceCountdown(const char* tickName) : m_tickName(tickName) {}

    void bind(LayoutBindings& layout, std::string_view labelName);
    // From then on the dialog is ticked, until the time is up or it closes, and must call update().
    void start(QVPopup& dialog);
    void update();
    void show(const std::string& timeLeft);
    void stop() const;

private:
    const char* m_tickName;
    RefPtr<Label> m_label;
};

}  // namespace Tolvane
