#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

struct StorageKind;

// Says that a storage is full, and offers its upgrade page.
class QVFullLayer : public SharedDialog<QVFullLayer> {
public:
    QVFullLayer();

    // The kind is "seed" or "material".
    void show(std::string_view kind);

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override { configTFtext(); }
    void onShowWhileCurrent() override { configTFtext(); }
    void configTFtext();
    void onOKClick();

    const StorageKind* m_storage;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_message;
    RefPtr<Node> m_upgradeButton;
    RefPtr<Node> m_upgradeLabel;
};

}  // namespace Tolvane
