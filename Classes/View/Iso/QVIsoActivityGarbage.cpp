/*
 * Runs an event's mushroom from its picture to its removal, with the record's `helped_state`
 * deciding what a tap or a tool may do. The owner drags tools onto it to clear it, to ask for help
 * or to blow the horn, while a visitor clears it with a tap once help has been asked for. Clearing
 * sends a command and starts the animation side by side: the experience comes when the animation
 * ends, the item when the server replies. A mushroom that a friend has cleared waits for the
 * owner's tap, which sends the thanks and removes it.
 */
#include "View/Iso/QVIsoActivityGarbage.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Map/FreeSpotSearch.h"
#include "Model/QVGameSession.h"
#include "Model/QVGarbages.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetResult.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Iso/HelpRequest.h"
#include "View/Iso/PictureOffsets.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr int kFirstMushroom = 700001;  // its footprint stands for all of them
constexpr GridPoint kSpotOfLastResort{54, -8};

QVNetCommand* mushroomCommand(const char* action) {
    return QVNetCommand::create("MushroomCmd")->add("action", action);
}

}  // namespace

// Signs and cards have a layer of their own, so clearBrand() can empty it without touching the
// picture.
QVIsoActivityGarbage::QVIsoActivityGarbage() : m_brandLayer(Node::create()) {
    setClassName("QVIsoActivityGarbage");
    addChild(m_brandLayer);
}

GridPoint QVIsoActivityGarbage::getActivityGarbagePosition() {
    const auto* mushroom = QVDatabaseDefault::shared()->recordForKey<QVActivityGarbageDefault>(kFirstMushroom);
    // The fixed spot serves both when the record is missing and when the search finds no room, so
    // the caller gets a cell in either case.
    if (!mushroom) return kSpotOfLastResort;
    const FreeSpotSearch search({mushroom->grid.width, mushroom->grid.height}, {36, 50});
    return search.run().value_or(kSpotOfLastResort);
}

QVActivityGarbages* QVIsoActivityGarbage::getActivityGarbageModel() const {
    // Null for a missing model or one of another type. getInputId() checks only for the first, so
    // a model bound to this view has to be a QVActivityGarbages.
    return dynamic_cast<QVActivityGarbages*>(getModel());
}

const QVActivityGarbageDefault& QVIsoActivityGarbage::kind() const {
    // Needs a bound model with its static record; callers check getModel() or takesTaps() first.
    return *getModel()->activityGarbageRecord;
}

int QVIsoActivityGarbage::getInputId() const {
    return getModel() ? getActivityGarbageModel()->getInputId() : 0;
}

void QVIsoActivityGarbage::initSkin() {
    if (!getModel()) return;
    // The first four offsets give the picture's top left corner. For a picture 100 wide and 80
    // high, the foot lies 50 to the right of that corner and 80 below it.
    showPicture(kind().name, [this](Size size) { return footOfPicture(kind().assetposinfo, 0, size); });
    GarbageView::initSkin();
}

void QVIsoActivityGarbage::initBrand() {
    // Emptied first, so that repeated calls replace the sign instead of piling up, and a state
    // without a sign shows none.
    clearBrand();
    const int help = getModel()->helped_state;
    if (help == HelpRequest::kAsked) {
        m_brandLayer->addChild(HelpRequest::createSign(m_hornBlown ? "horn" : "MushroomTree_relive", {}));
    } else if (help == HelpRequest::kAnswered && !isOnFriendsFarm()) {
        m_brandLayer->addChild(HelpRequest::createThankCard(getModel()->helped_uid));
    }
}

ActionTools QVIsoActivityGarbage::currentActionTools() {
    // Once a friend has helped, only the thanks are left to do, and a tap does that without a
    // tool.
    if (!getModel() || getModel()->helped_state == HelpRequest::kAnswered) return {};
    ActionTools tools{{{std::to_string(getInputId()), ToolKind::Item}}};
    if (getModel()->helped_state == HelpRequest::kAsked && HelpRequest::canBlowHorn()) {
        tools.usable.push_back({HelpRequest::kHornTool, ToolKind::Horn});
    }
    return tools;
}

void QVIsoActivityGarbage::onClick() {
    if (!takesTaps()) return;
    if (kind().name.starts_with("MushroomTree")) {
        QVAudioEngine::shared()->playEffect("TreeClick");
        QVDevice::onUMEvent("mushroomclick", kind().name);
    }
    // Comes before owner and visitor part ways, so the level and the locked parcel hold for both.
    if (isTapTakenElsewhere()) return;
    if (!isOnFriendsFarm()) return onOwnerClick();
    if (getModel()->helped_state != HelpRequest::kAsked) return;
    // A visitor without the tool is offered it for cash; the purchase comes back through
    // buyNeedSourceBack() and sends `useCash` as 1 instead of 0.
    takeTool(getInputId()) ? doDestroyGarbageAction(0) : offerForCash(*this, getInputId());
}

void QVIsoActivityGarbage::onOwnerClick() {
    if (getModel()->helped_state == HelpRequest::kAnswered) {
        // The thanks read the record and the view's model, so they go before the removal.
        collect(Collect::Thanks);
        return clearDisplayObject();
    }
    QVShowScrollingText::showKey("CleanMushroom");
    bounce();
    ClickTips::shared()->show(this, kind().id);
}

void QVIsoActivityGarbage::onFingerOver() {
    if (!takesTaps() || !fitTool()) return;
    const ToolKind tool = draggedTool()->getKind();
    // A reference, so that the assignment below changes the record itself.
    int& help = getModel()->helped_state;
    if (isInputDragged()) {
        QVDevice::onUMEvent("mushroomremove", kind().name);
        applyInput();
    } else if (tool == ToolKind::Revive && help == HelpRequest::kNone) {
        // Set without waiting for the server. The sign appears at once, and the same tool, still
        // held over the mushroom, no longer matches and sends no second request.
        help = HelpRequest::kAsked;
        initBrand();
        mushroomCommand("askForHelp")->add("dataid", getModel()->dataid)->send();
    } else if (tool == ToolKind::Horn && help == HelpRequest::kAsked && !std::exchange(m_hornBlown, true)) {
        // The condition raised `m_hornBlown` as its last test, so another tool or state leaves it
        // alone. The sign now changes to the horn. The flag lives in the view and not in the
        // record, so a new view starts without it.
        initBrand();
        HelpRequest::blowHorn("mushroomFeedTitle", "mushroomFeedBody", kind().name);
    }
}

void QVIsoActivityGarbage::clear(int useCash) {
    QVNetCommand* command = mushroomCommand("cutTree");
    // There is a neighbor only while visiting; on the player's own map the command goes without
    // `fgameuid`.
    if (const QVPlayer* host = QVGameController::shared()->getNeighbor()) {
        command->add("fgameuid", host->gameuid);
        gameSession()->updateNeedHelpFrind(host->gameuid);
    }
    // Sent before the animation starts, because that can end at once and take the view away.
    command->add("useCash", useCash)
        ->add("dataid", getModel()->dataid)
        ->onSuccess(this, &QVIsoActivityGarbage::mushroomCallBack)
        ->send();
    showDestroyProgressBar(kind().destoryAni, 40);
}

void QVIsoActivityGarbage::mushroomCallBack(QVNetResult* result) {
    const std::string& rewardItemId = result->reply().text("item_id");
    const int rewardCount = result->reply().intValue("item_count");
    logDebug("rewardItem is {},rewardCount is {}", rewardItemId, rewardCount);
    // Only a reply with neither an id nor a count brings no reward.
    if (!rewardItemId.empty() || rewardCount != 0) flyReward(Reward::item(rewardItemId, rewardCount));
}

void QVIsoActivityGarbage::destroyCollect() {
    // A visitor gets the experience in any case, the owner only in states 0 and 1. From kAnswered
    // on, the clearing was a friend's work.
    if (isOnFriendsFarm() || getModel()->helped_state <= HelpRequest::kAsked) {
        collect(Collect::Experience);
    }
    clearDisplayObject();
}

void QVIsoActivityGarbage::collect(Collect type) {
    switch (type) {
        case Collect::Charm: return flyReward(Reward::amount(Reward::kCharm, 2));
        case Collect::Experience: return flyExperience(kind().clean_output);
        case Collect::Thanks:
            // Thanking sends "clearTree", whereas clear() sends "cutTree"; no experience is given
            // here.
            mushroomCommand("clearTree")->add("dataid", getModel()->dataid)->send();
            return HelpRequest::thankHelper(*getModel());
    }
}

void QVIsoActivityGarbage::onGameTick() {
    if (!getModel() || !isInViewPort()) return;
    if (isOnFriendsFarm() && getModel()->helped_state == HelpRequest::kAsked) {
        beckon(getSkinNode());
    }
    // Safe to call at every tick, since sway() ignores calls while one is under way. Other kinds
    // of mushroom stand still.
    if (kind().name == "MushroomTree1" || kind().name == "MushroomTree2") sway(getSkinNode());
}

}  // namespace Tolvane
