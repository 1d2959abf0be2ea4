// The friend lists.

#include <algorithm>

#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/QVNetResult.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVUtilies.h"

namespace Tolvane {

namespace {

// Keeps the player's friends in one list per source and merges several of them into friendPlayers,
// the list to be shown. A server reply enters through initFriendList, and refreshFriendList then
// rebuilds the lists, merges and sorts them, and picks out the friends who need help. Friends from
// the channel arrive by a request of their own, stay in channelFriends between rebuilds and are
// added again at each one. Entries of friendPlayers need not be players, since the Facebook offer
// is a String, so the code casts an entry before using it as a player. The lookups near the end
// each search one list, or the merged one.
QVPlayer* asPlayer(Ref* entry) {
    return dynamic_cast<QVPlayer*>(entry);
}

// The built-in neighbour and the Facebook offer keep their places.
bool isPinned(Ref* entry) {
    // An entry that is no QVPlayer gives null here and counts as pinned, which keeps it away from
    // hasHigherLevel.
    const QVPlayer* player = asPlayer(entry);
    return !player || player->isNPC();
}

// Both entries must be players, as the casts are not checked. sortBetweenPinned ensures this by
// handing over runs without pinned entries.
bool hasHigherLevel(Ref* one, Ref* other) {
    return asPlayer(one)->level > asPlayer(other)->level;
}

// Sorts each run between pinned entries by itself, highest level first, so nobody crosses a pinned
// entry. Levels 5, 9, neighbour, 2, 7 become 9, 5, neighbour, 7, 2. Equal levels keep their order.
template <class List>
void sortBetweenPinned(List& list) {
    // The step forward is made at the end of the body. If the list starts with a pinned entry, the
    // first run is empty and sorting it does nothing.
    for (auto first = list.begin(); first != list.end();) {
        const auto last = std::find_if(first, list.end(), isPinned);
        std::stable_sort(first, last, hasHigherLevel);
        // Skips a whole group of neighbouring pinned entries. From the end of the list it yields
        // the end again, which stops the loop.
        first = std::find_if_not(last, list.end(), isPinned);
    }
}

// The id is captured by value because the returned test outlives this call. Entries that are no
// players match no id.
auto isPlayer(int gameUid) {
    return [gameUid](Ref* entry) { return asPlayer(entry) && asPlayer(entry)->gameuid == gameUid; };
}

}  // namespace

// Without data it returns false and leaves the lists and counters as they were.
bool QVGameSession::initFriendList(QVNetResult* result) {
    const Dictionary* data = result ? result->getResultData() : nullptr;
    if (!data) return false;
    // Both counters must be set before addNewFBTradeCell, which works out from their difference
    // how many stall cells can be opened.
    readIfSent(*data, "rawfbfriendscnt", rawFbFriendsCount);
    fbFriendsCount = data->section("fbfriendlist").count();
    addNewFBTradeCell();
    refreshFriendList(data->dictionary("lifefriendlist"), data->dictionary("gamefriendlist"),
                      data->dictionary("gcfriendlist"), data->dictionary("fbfriendlist"),
                      data->dictionary("followerlist"), data->dictionary("friendApplylist"));
    readIfSent(*data, "rewardCount", friendRewardCount);
    return true;
}

void QVGameSession::refreshFriendList(const Dictionary* life, const Dictionary* game, const Dictionary* gc,
                                      const Dictionary* fb, const Dictionary* following, const Dictionary* applying) {
    // The source lists are filled first and merged afterwards, because the merge asks isFbFriend,
    // which searches fbFriends. The last two lists, followers and friendApplies, stay out of
    // friendPlayers.
    clearPlayerLists();
    _addPlayers(life, lifeFriends);
    _addPlayers(game, gameFriends);
    _addPlayers(gc, gcFriends);
    // Without a login fbFriends stays empty. The offer goes into the list just cleared, so it
    // comes first, and being pinned it stays there.
    if (QVUtilies::fbIsLogin()) {
        _addPlayers(fb, fbFriends);
    } else if (SNSPlatform::shared()->isGoogleOrIosChannal()) {
        friendPlayers.emplace_back(String::create(kFacebookBind));
    }

    for (QVPlayer* player : lifeFriends) {
        // Someone who is in both lists is shown once, by the record from fbFriends.
        if (!isFbFriend(player->gameuid)) friendPlayers.emplace_back(player);
    }
    friendPlayers.insert(friendPlayers.end(), gameFriends.begin(), gameFriends.end());
    friendPlayers.insert(friendPlayers.end(), fbFriends.begin(), fbFriends.end());
    addChannelFriendPlayers();
    sortFriend();

    // Runs after the merge so that friends from each merged source are looked at. needHelpFriends
    // refers to the same player objects, so a change to help is seen through both lists.
    for (QVPlayer* player : getFriends()) {
        if (player->help > 0) addPlayer(player, needHelpFriends);
    }
    _addPlayers(following, followers);
    _addPlayers(applying, friendApplies);
}

// A null dictionary is treated as one without entries.
void QVGameSession::_addPlayers(const Dictionary* entries, Players& list) {
    for (const Dictionary* entry : Dictionary::orEmpty(entries).dictionaries()) {
        // An entry whose end still lies ahead becomes the featured friend. There is one pair of
        // fields for this, so a later such entry replaces an earlier one. The merged sources are
        // read before sortFriend, which uses the pair.
        if (entry->contains("gameuid") && CommUtil::getCurrentTime() < entry->intValue("end")) {
            showFriendEnd = entry->intValue("end");
            showFriendId = entry->intValue("gameuid");
        }
        QVPlayer* player = QVPlayer::create();
        player->setData(entry);
        addPlayer(player, list);
    }
}

// A null player is dropped here, so the loops over these lists can use their entries unchecked.
void QVGameSession::addPlayer(QVPlayer* player, Players& list) {
    if (player) list.emplace_back(player);
}

// channelFriends is left alone, since refreshFriendList still needs it after clearing.
// clearFriendList empties it as well.
void QVGameSession::clearPlayerLists() {
    for (Players* list :
         {&lifeFriends, &gameFriends, &gcFriends, &fbFriends, &needHelpFriends, &followers, &friendApplies}) {
        list->clear();
    }
    friendPlayers.clear();
}

void QVGameSession::clearFriendList() {
    clearPlayerLists();
    channelFriends->clear();
}

// Gives a new vector without the entries that are no players. The pointers do not own the players,
// so they hold good only while something else keeps those alive.
std::vector<QVPlayer*> QVGameSession::getFriends() const {
    std::vector<QVPlayer*> players;
    for (Ref* entry : friendPlayers) {
        if (QVPlayer* player = asPlayer(entry)) players.push_back(player);
    }
    return players;
}

void QVGameSession::addGameFriend(QVPlayer* player) {
    // Compares the object itself, not its gameuid.
    if (std::ranges::count(gameFriends, player, &RefPtr<QVPlayer>::get) > 0) return;
    addPlayer(player, gameFriends);
    sortFriend();
}

// The player must not be null. He goes to the end, whatever his level, until the next sortFriend.
void QVGameSession::addFriendPlayer(QVPlayer* player) {
    if (!isFriend(player->gameuid)) friendPlayers.emplace_back(player);
}

// Whether he is a friend already is asked of the merged list, but he is added to lifeFriends.
void QVGameSession::addLiftFriend(QVPlayer* player) {
    if (isFriend(player->gameuid)) return;
    addPlayer(player, lifeFriends);
    sortPlayersByLevel();
}

// Takes him out of the merged list alone. deleteGameFriend does the same for gameFriends.
void QVGameSession::deleteFriendPlayer(int gameUid) {
    std::erase_if(friendPlayers, isPlayer(gameUid));
}

void QVGameSession::deleteGameFriend(int gameUid) {
    std::erase_if(gameFriends, isPlayer(gameUid));
}

// A friend with help 2 goes to 1 and stays, and at the next call reaches 0 and is taken out.
// Removal is a second pass because erasing inside the loop would invalidate its iterator.
void QVGameSession::updateNeedHelpFrind(int gameUid) {
    for (QVPlayer* player : needHelpFriends) {
        if (player->gameuid == gameUid) --player->help;
    }
    std::erase_if(needHelpFriends,
                  [gameUid](QVPlayer* player) { return player->gameuid == gameUid && player->help == 0; });
}

void QVGameSession::sortFriend() {
    sortBetweenPinned(friendPlayers);
    // Must follow the sort, which would otherwise put the featured friend back among the others by
    // level.
    if (showFriendEnd && showFriendId) moveFeaturedFriendUp();
}

// To the place after the built-in neighbour, or else to the second.
void QVGameSession::moveFeaturedFriendUp() {
    // Index 1 is the second place. A neighbour at index 2 makes it 3, provided he is met before
    // the featured friend.
    std::size_t place = 1;
    for (std::size_t i = 0; i < friendPlayers.size(); ++i) {
        const QVPlayer* player = asPlayer(friendPlayers[i]);
        if (!player) continue;
        if (player->isNPC()) place = i + 1;
        // A friend who already stands at that place or before it is not moved.
        if (player->gameuid == showFriendId && i > place) {
            const auto first = friendPlayers.begin();
            // Moves one entry forward and shifts those between back by one, keeping their order.
            // With place 1 and i 4, entry 4 goes to 1 and entries 1 to 3 go to 2 to 4.
            std::rotate(first + place, first + i, first + i + 1);
            return;
        }
    }
}

void QVGameSession::sortGameFriend() {
    std::stable_sort(gameFriends.begin(), gameFriends.end(), hasHigherLevel);
}

void QVGameSession::sortPlayersByLevel() {
    sortBetweenPinned(lifeFriends);
}

// A match by uid also needs the uid to be in channelFriends. The entries made by
// addChannalFriendList carry no gameuid, so the uid is what identifies those friends.
bool QVGameSession::isFriend(int gameUid, std::string_view uid) const {
    return std::ranges::any_of(getFriends(), [&](const QVPlayer* player) {
        return player->gameuid == gameUid || (!uid.empty() && player->uid == uid && isChannalFriend(uid));
    });
}

bool QVGameSession::isNewspaperFriend(int gameUid) const {
    return std::ranges::any_of(gameFriends, isPlayer(gameUid));
}

bool QVGameSession::isSnsFriend(int gameUid) const {
    return std::ranges::any_of(gcFriends, isPlayer(gameUid));
}

bool QVGameSession::isFbFriend(int gameUid) const {
    return std::ranges::any_of(fbFriends, isPlayer(gameUid));
}

// Gives an empty text for someone who is not in fbFriends.
std::string QVGameSession::getFacebookId(int gameUid) const {
    const auto found = std::ranges::find_if(fbFriends, isPlayer(gameUid));
    return found == fbFriends.end() ? "" : (*found)->facebookId;
}

void QVGameSession::addChannalFriendList(Ref* result) {
    // A null result or one of another type ends here without a change.
    const auto* answer = dynamic_cast<QVFacebookRequestResult*>(result);
    if (!answer) return;
    for (const _QVFriendInfoEntity& person : answer->getFriendList()) {
        Dictionary* entry = Dictionary::create();
        entry->setText("displayname", person.getUserName());
        entry->setText("uid", person.getUid());
        entry->setText("photourl", person.getPictureUrl());
        entry->setText("level", person.getScore());
        // The uid is the key under which isChannalFriend and setChannalFriendProperty look the
        // person up.
        channelFriends->set(person.getUid(), entry);
    }
    // Before the server's list has come, that brings them along.
    if (friendPlayers.empty()) return;
    addChannelFriendPlayers();
    sortFriend();
}

// Appends without sorting, so both callers call sortFriend afterwards.
void QVGameSession::addChannelFriendPlayers() {
    for (QVPlayer* player : readRecords<QVPlayer>(channelFriends)) friendPlayers.emplace_back(player);
}

bool QVGameSession::isChannalFriend(std::string_view uid) const {
    return channelFriends->contains(uid);
}

void QVGameSession::setChannalFriendProperty(QVPlayer* player) const {
    const Dictionary& entry = channelFriends->section(player->uid);
    readIfSent(entry, "displayname", player->displayname);
    readIfSent(entry, "level", player->level);
}

}  // namespace Tolvane
