#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

struct GuiWidgets {};

Gui::Gui() = default;
Gui::~Gui() = default;

void Gui::show(Node*) {
    NOT_BUILT();
}

void Gui::fitResolution() {
    NOT_BUILT();
}

void Gui::hideAllGui() {
    NOT_BUILT();
}

void Gui::showAllGui() {
    NOT_BUILT();
}

void Gui::updateGohomeBtn() {
    NOT_BUILT();
}

void Gui::setButtonsVisible(int, bool) {
    NOT_BUILT();
}

void Gui::doOnGameTick() {
    NOT_BUILT();
}

void Gui::updateGui() {
    NOT_BUILT();
}

void Gui::updateCoinDisplay() {
    NOT_BUILT();
}

void Gui::updatePointDisplay() {
    NOT_BUILT();
}

void Gui::updateLevel(int) {
    NOT_BUILT();
}

void Gui::updateLevelBar() {
    NOT_BUILT();
}

void Gui::changeCharmBar() {
    NOT_BUILT();
}

void Gui::setFarmName(const std::string&) {
    NOT_BUILT();
}

void Gui::showHeadImg() {
    NOT_BUILT();
}

void Gui::showUnlockItemTip() {
    NOT_BUILT();
}

void Gui::hideUnlockItemTip() {
    NOT_BUILT();
}

void Gui::updateProgressBar(Node*, float, float, const std::string&, const std::string&) {
    NOT_BUILT();
}

void Gui::updateFirstRechargeBtn(bool) {
    NOT_BUILT();
}

void Gui::updateBuyGiftBagBtn(bool) {
    NOT_BUILT();
}

void Gui::setLikeBtnVisible(bool) {
    NOT_BUILT();
}

void Gui::showCashDiscountBtn() {
    NOT_BUILT();
}

void Gui::hideCashDiscountBtn() {
    NOT_BUILT();
}

void Gui::updateCashDiscount() {
    NOT_BUILT();
}

void Gui::onGameTick() {
    NOT_BUILT();
}

void Gui::showStorageLayer(std::string_view, int, int) {
    NOT_BUILT();
}

void Gui::showFullStorageLayer(std::string_view) {
    NOT_BUILT();
}

void Gui::showEnergyRemind() {
    NOT_BUILT();
}

void Gui::showAchievementFinishLayer(int, int) {
    NOT_BUILT();
}

void Gui::showAchieveTipAni(const std::string&, const std::string&) {
    NOT_BUILT();
}

void Gui::destroyAchieveTip() {
    NOT_BUILT();
}

Point Gui::getTargetPos(std::string_view) const {
    NOT_BUILT();
    return {};
}

float Gui::getTargetHeight(std::string_view) const {
    NOT_BUILT();
    return {};
}

void Gui::doTargetAction(std::string_view) {
    NOT_BUILT();
}

void Gui::playCoinRewardAni() {
    NOT_BUILT();
}

void Gui::updateVisitFriendLayer() {
    NOT_BUILT();
}

void Gui::onVisitFriendClick() {
    NOT_BUILT();
}

void Gui::deleteFriendCmd() {
    NOT_BUILT();
}

void Gui::onShopBtn() {
    NOT_BUILT();
}

void Gui::onFriendBtn() {
    NOT_BUILT();
}

void Gui::onGoHomeBtn() {
    NOT_BUILT();
}

void Gui::onNextDayBtnclick() {
    NOT_BUILT();
}

void Gui::onHerdingDogBtnClick() {
    NOT_BUILT();
}

void Gui::addOrderBack(QVNetResult*) {
    NOT_BUILT();
}

void Gui::fitLabelBg(Sprite*, const std::string&, float) {
    NOT_BUILT();
}

void Gui::bind(LayoutBindings&) {
    NOT_BUILT();
}

void Gui::initialize() {
    NOT_BUILT();
}

void Gui::observeBars() {
    NOT_BUILT();
}

void Gui::autoShowAllGui() {
    NOT_BUILT();
}

void Gui::blinkIfAsked(const std::string&, Node*) {
    NOT_BUILT();
}

void Gui::stopBlinking(Node*) {
    NOT_BUILT();
}

void Gui::bindButtons(LayoutBindings&) {
    NOT_BUILT();
}

void Gui::onUpgradeBtnClick() {
    NOT_BUILT();
}

bool Gui::drawLevelBars() {
    NOT_BUILT();
    return {};
}

void Gui::announceLevel(int) {
    NOT_BUILT();
}

void Gui::giveRewards(int) {
    NOT_BUILT();
}

void Gui::showStorageStrip(std::string_view, int, int, bool) {
    NOT_BUILT();
}

void Gui::remindLayerCB(Node*) {
    NOT_BUILT();
}

void Gui::disPoseStorageLb() {
    NOT_BUILT();
}

Node* Gui::targetOf(std::string_view) const {
    NOT_BUILT();
    return {};
}

}  // namespace Tolvane
