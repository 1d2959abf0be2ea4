#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace engine {
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace Tolvane {

class QVPlayer;

// Fills a sprite with a player's portrait: a built-in one, a downloaded picture or the default. It draws nothing
// itself. Its user keeps it, so that a new request can cancel the download that the last one waits for.
class QVHeadImgNode : public Node {
public:
    static QVHeadImgNode* create() { return make<QVHeadImgNode>(); }

    // The active player's portrait.
    void initHeadImg(Sprite* sprite, float scale);
    // The picture at an address.
    void initHeadImgUrl(Sprite* sprite, const std::string& url, float scale);
    // A friend always gets the default portrait.
    static void initFriendCellHeadImg(Sprite* sprite, float scale);
    void initFriendCellHeadImg(Sprite* sprite, QVPlayer* player, float scale);

    // The frames around a portrait; a friend of kind 1 has the VIP's.
    static void initHeadImgBg(Sprite* sprite);
    static void initFriendCellHeadImgBg(Sprite* sprite, int kind);
    static void initHeadImg9Bg(NineSliceSprite* sprite);

private:
    void retarget(Sprite* sprite, float scale);
    void showHeadImg();
    void load(const std::string& url, void (QVHeadImgNode::*onLoaded)(String*));
    void onFBImageLoaded(String* path);
    void onMyHeadImgLoaded(String* path);
    void showLoaded(const String* path, float width);

    std::string m_loadingUrl;
    RefPtr<Sprite> m_sprite;
    RefPtr<QVPlayer> m_player;
    float m_portraitScale = 0;
};

}  // namespace Tolvane
