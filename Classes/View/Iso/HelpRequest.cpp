/*
 * Builds the nodes that show a request for help or its answer, and carries out the two steps that
 * reach beyond the view: posting the request to Facebook and sending the thanks. It keeps no state
 * of its own; what it needs comes from the arguments, the session's friends and the static data.
 */
#include "View/Iso/HelpRequest.h"

#include "Controller/QVActivityManager.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Palette.h"

namespace Tolvane::HelpRequest {

namespace {

constexpr Size kNameBox{150, 32};

const QVPlayer* findFriend(int gameUid) {
    for (const QVPlayer* player : gameSession()->getFriends()) {
        if (player->gameuid == gameUid) return player;
    }
    return nullptr;
}

void addPicture(Node* card, const std::string& image, Point position, float scale = 1) {
    Sprite* picture = CommUtil::imageToSprite(image);
    // A missing image is left out, and the rest of the card still appears.
    if (!picture) return;
    picture->setPosition(position);
    picture->setScale(scale);
    card->addChild(picture);
}

}  // namespace

Node* createSign(const std::string& picture, Point position) {
    Sprite* sign = CommUtil::imageToSprite(picture + ".png");
    if (!sign) return nullptr;
    sign->setAnchorPoint({0, 1});
    sign->setPosition(position);
    sign->addName(picture);
    return sign;
}

Node* createThankCard(int helperGameUid) {
    const QVPlayer* helper = findFriend(helperGameUid);
    Node* card = Node::create();
    card->addName("thankCard");
    card->setScale(0.6f);
    addPicture(card, "td_i_picBg.png", {0, 60});
    // `photourl` is read as a number: 3 gives "portrait_3.png". A helper who is no longer found
    // gets portrait 1 and, below, an empty name.
    addPicture(card, "portrait_" + std::to_string(helper ? toInt(helper->photourl) : 1) + ".png", {0, 78}, 1.2f);
    addPicture(card, "td_i_picM.png", {0, 78});

    Label* name = Label::create(helper ? helper->displayname : "", kGameFont, 25, kNameBox);
    name->setColor(kInk);
    name->setPosition(0, -8);
    card->addChild(name);
    addPicture(card, "sendThankLetter.png", {0, -62});
    return card;
}

bool canBlowHorn() {
    return SNSPlatform::shared()->isGoogleOrIosChannal();
}

void blowHorn(std::string_view titleKey, std::string_view bodyKey, const std::string& name) {
    // Without a login the popup is all that happens; the post is not made up for afterwards here.
    if (!QVUtilies::fbIsLogin()) return QVActivityManager::shared()->showFBbindPopup(0);
    const QVStaticData& settings = *QVStaticData::shared();
    // The picture's address is put together from the record's name: "MushroomTree1" gives the base
    // address followed by "feed_MushroomTree1.png".
    QVUtilies::fbPublishFeedDialog(localized("gameName"), localized(titleKey), localized(bodyKey),
                                   settings.stringFromKey("google_play_link"),
                                   settings.stringFromKey("feed_pic_url_base") + "feed_" + name + ".png", "relivetree");
}

void thankHelper(QVEntity& record) {
    // The uid goes into the letter's text and is set to 0 in the same step. `helped_state` stays
    // as it was, so the caller has to deal with the record or its view.
    QVShowScrollingText::sendLetterAction(localized("thanksletter_msg", std::exchange(record.helped_uid, 0)),
                                          {record.iso_x, record.iso_y});
}

}  // namespace Tolvane::HelpRequest
