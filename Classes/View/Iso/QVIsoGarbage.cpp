/*
 * Draws a wild tree or rock from its garbageRecord and lets the player clear it. A tap opens the
 * tips, which offer the one item from getInputId(); dragging that item over the view leads through
 * applyInput() to the clearing. clear() sends the command and starts the progress bar, and
 * destroyCollect() pays the experience and removes the picture.
 */
#include "View/Iso/QVIsoGarbage.h"

#include "Controller/QVAudioEngine.h"
#include "Database/Records.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGarbages.h"
#include "Net/QVNetCommand.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

QVGarbages* QVIsoGarbage::getGarbageModel() const {
    return dynamic_cast<QVGarbages*>(getModel());
}

int QVIsoGarbage::getInputId() const {
    return getModel() ? getGarbageModel()->getInputId() : 0;
}

bool QVIsoGarbage::isBigTree() const {
    const std::string& name = getModel()->garbageRecord->name;
    return name == "BigNormalTree" || name == "BigPinTree";
}

bool QVIsoGarbage::isTree() const {
    // Anything outside these four names makes no sound when tapped and doesn't sway.
    const std::string& name = getModel()->garbageRecord->name;
    return isBigTree() || name == "SmallNormalTree" || name == "SmallPinTree";
}

void QVIsoGarbage::initSkin() {
    if (!getModel()) return;
    const QVGarbageDefault& garbage = *getModel()->garbageRecord;
    showPicture(garbage.name, [&](Size) {
        return Point{garbage.assetposinfo.floatValue(0), garbage.assetposinfo.floatValue(1)};
    });
    GarbageView::initSkin();
}

void QVIsoGarbage::onClick() {
    if (isOnFriendsFarm() || !takesTaps()) return;
    // Played before the next test, so a tree sounds even when the tap is taken elsewhere.
    if (isTree()) QVAudioEngine::shared()->playEffect("TreeClick");
    if (isTapTakenElsewhere()) return;
    bounce();
    ClickTips::shared()->show(this, getModel()->garbageRecord->id);
}

ActionTools QVIsoGarbage::currentActionTools() {
    return {{{std::to_string(getInputId()), ToolKind::Item}}};
}

void QVIsoGarbage::onFingerOver() {
    if (!isInputDragged()) return;
    QVDevice::onUMEvent("qingli", "qingli" + std::to_string(getModel()->garbageRecord->id));
    applyInput();
}

void QVIsoGarbage::clear(int useCash) {
    const QVGarbageDefault& garbage = *getModel()->garbageRecord;
    QVNetCommand* command = QVNetCommand::create("building/GarbageTreeDestroy")
                                ->add("useCash", useCash)
                                ->add("dataid", getModel()->dataid)
                                ->add("itemtype", garbage.type)
                                ->add("itemid", garbage.id);
    // Added before send(), and only if the clearing item is a tree tool.
    if (ItemId::isAmong(getInputId(), ItemId::kTreeTools)) command->onSuccess(this, [] { onMerchantsBack(); });
    command->send();

    // Without an animation name there is no sound; otherwise everything but the two big trees gets
    // the lighter one.
    if (!garbage.destoryAni.empty()) QVAudioEngine::shared()->playEffect(isBigTree() ? "TreeFall" : "LittleTreeFall");
    showDestroyProgressBar(garbage.destoryAni, 40);
}

void QVIsoGarbage::destroyCollect() {
    // The experience flies first, while the view still has its display objects.
    collect();
    clearDisplayObject();
}

void QVIsoGarbage::collect() {
    flyExperience(getModel()->garbageRecord->clean_output);
}

void QVIsoGarbage::onGameTick() {
    // The model is tested first because isTree() reads its record.
    if (getModel() && isTree() && isInViewPort()) sway(getSkinNode());
}

}  // namespace Tolvane
