/*
 * Gives a sprite the default portrait at once and swaps it when a built-in or downloaded one is to
 * be had. Requests that may be replaced pass through retarget, which keeps the sprite and scale
 * and cancels the awaited download. Then load notes the URL, and its callback ends in showLoaded.
 * The static methods touch only the sprite they are given.
 */
#include "View/Node/QVHeadImgNode.h"

#include "Controller/QVTextureController.h"
#include "Ext/QVUrlImageCache.h"
#include "Model/QVPlayer.h"
#include "Render/TextureCache.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"

namespace Tolvane {
namespace {

constexpr char kDefaultPortrait[] = "defaultUserImg.png";
constexpr char kPortraitFrame[] = "portraitBg_new.png";
// How wide a downloaded picture is shown, in points at scale 1.
constexpr float kFacebookPictureWidth = 50 * 1.7f;
constexpr float kPictureWidth = 90;

SpriteFrame* frameOf(const std::string& image) {
    return QVTextureController::shared()->createSpriteFrameTryFromSheet(image);
}

void showDefault(Sprite* sprite, float scale) {
    sprite->setScale(scale);
    sprite->setDisplayFrame(frameOf(kDefaultPortrait));
}

}  // namespace

void QVHeadImgNode::initHeadImg(Sprite* sprite, float scale) {
    retarget(sprite, scale);
    showHeadImg();
}

void QVHeadImgNode::initHeadImgUrl(Sprite* sprite, const std::string& url, float scale) {
    retarget(sprite, scale);
    // Without a URL the default stays, and an earlier download has still been cancelled.
    if (!url.empty()) load(url, &QVHeadImgNode::onMyHeadImgLoaded);
}

void QVHeadImgNode::initFriendCellHeadImg(Sprite* sprite, float scale) {
    showDefault(sprite, scale);
}

// Unlike the static overload, this cancels an awaited download, which could otherwise replace the
// default later.
void QVHeadImgNode::initFriendCellHeadImg(Sprite* sprite, QVPlayer* player, float scale) {
    retarget(sprite, scale);
    m_player = player;
}

void QVHeadImgNode::initHeadImgBg(Sprite* sprite) {
    sprite->setDisplayFrame(frameOf(kPortraitFrame));
}

void QVHeadImgNode::initFriendCellHeadImgBg(Sprite* sprite, int kind) {
    sprite->setDisplayFrame(frameOf(kind == 1 ? "gamefriendVipbg.png" : kPortraitFrame));
}

void QVHeadImgNode::initHeadImg9Bg(NineSliceSprite* sprite) {
    sprite->setSpriteFrame(frameOf(kPortraitFrame));
    sprite->setPreferredSize({140, 147});
    // At 140 by 147 the borders leave a middle of 46 by 48 to stretch.
    sprite->setInsets({.left = 47, .top = 49, .right = 47, .bottom = 50});
}

void QVHeadImgNode::retarget(Sprite* sprite, float scale) {
    m_sprite = sprite;
    m_portraitScale = scale;
    showDefault(sprite, scale);
    // Otherwise the former request's picture could land in the new sprite. The exchange empties
    // m_loadingUrl as it hands the URL over.
    if (!m_loadingUrl.empty()) QVUrlImageCache::shared()->cancelImageLoad(std::exchange(m_loadingUrl, {}), this);
}

void QVHeadImgNode::showHeadImg() {
    if (QVUtilies::fbIsLogin()) QVUtilies::getFBUserId();

    QVPlayer* player = activePlayer();
    // A non-zero number wins over any download: 3 shows portrait_3.png.
    if (const int builtIn = toInt(player->photourl)) {
        m_sprite->setDisplayFrame(frameOf(fmt::format("portrait_{}.png", builtIn)));
        return;
    }
    const std::string storedId = QVStaticData::shared()->getFacebookUid();
    // An id of one character counts as none. The stored id fills only an empty one, and stays with
    // the player.
    if (player->facebookId.empty() && storedId.size() > 1) player->facebookId = storedId;
    if (player->facebookId.size() > 1) load(player->getFacebookPictureUrl(), &QVHeadImgNode::onFBImageLoaded);
}

void QVHeadImgNode::load(const std::string& url, void (QVHeadImgNode::*onLoaded)(String*)) {
    // Noted before the request, so that even a callback that came at once would find it set and
    // clear it.
    m_loadingUrl = url;
    QVUrlImageCache::shared()->loadImageAsync(url, Callback::create(this, onLoaded));
}

void QVHeadImgNode::onFBImageLoaded(String* path) {
    showLoaded(path, kFacebookPictureWidth);
}

void QVHeadImgNode::onMyHeadImgLoaded(String* path) {
    showLoaded(path, kPictureWidth);
}

void QVHeadImgNode::showLoaded(const String* path, float width) {
    Texture* picture = path ? TextureCache::shared()->addImage(path->text()) : nullptr;
    // The default stays when there is no path or no texture.
    if (!picture) return;
    m_loadingUrl.clear();
    m_sprite->setTexture(picture);
    // One factor for both axes keeps the proportions: a content width of 180 shown 90 wide gives
    // 0.5, times the portrait scale.
    m_sprite->setScale(width / m_sprite->getContentSize().width * m_portraitScale);
}

}  // namespace Tolvane
