#pragma once

#include "View/Iso/GarbageView.h"

namespace Tolvane {

class QVActivityGarbageDefault;
class QVActivityGarbages;

// A giant mushroom that an event has strewn on the map. It stands somewhere else at every load, and friends can
// clear it for the owner.
class QVIsoActivityGarbage : public GarbageView {
public:
    enum class Collect { Charm = 1, Thanks, Experience };

    static QVIsoActivityGarbage* create() { return make<QVIsoActivityGarbage>(); }
    QVIsoActivityGarbage();

    // A free cell for the next one.
    static GridPoint getActivityGarbagePosition();
    QVActivityGarbages* getActivityGarbageModel() const;

    void initSkin() override;
    // Shows the help sign or the thank-you card, if either is due.
    void initBrand();
    void clearBrand() { m_brandLayer->removeAllChildren(); }

    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void onGameTick() override;
    virtual void collect(Collect type);

private:
    const QVActivityGarbageDefault& kind() const;
    int getInputId() const override;
    void onOwnerClick();
    void clear(int useCash) override;
    void destroyCollect() override;
    void mushroomCallBack(QVNetResult* result);

    RefPtr<Node> m_brandLayer;
    bool m_hornBlown = false;
};

}  // namespace Tolvane
