/*
 * Appends the friend in place and moves the texts in. Growing the list can invalidate references
 * to earlier friends.
 */
#include "Util/QVFacebookRequestResult.h"

namespace Tolvane {

void QVFacebookRequestResult::addFriend(std::string uid, std::string userName, std::string pictureUrl,
                                        std::string score) {
    _QVFriendInfoEntity& entry = m_friends.emplace_back();
    entry.setUid(std::move(uid));
    entry.setUserName(std::move(userName));
    entry.setPictureUrl(std::move(pictureUrl));
    entry.setScore(std::move(score));
}

}  // namespace Tolvane
