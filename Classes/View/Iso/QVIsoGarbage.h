#pragma once

#include "View/Iso/GarbageView.h"

namespace Tolvane {

class QVGarbages;

// A wild tree or a rock that the player can clear.
class QVIsoGarbage : public GarbageView {
public:
    static QVIsoGarbage* create() { return make<QVIsoGarbage>(); }
    QVIsoGarbage() { setClassName("QVIsoGarbage"); }

    QVGarbages* getGarbageModel() const;

    void initSkin() override;
    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void onGameTick() override;
    // Flies the experience for clearing it.
    virtual void collect();

private:
    int getInputId() const override;
    void clear(int useCash) override;
    void destroyCollect() override;
    bool isBigTree() const;
    bool isTree() const;
};

}  // namespace Tolvane
