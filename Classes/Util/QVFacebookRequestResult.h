/*
 * Plain holders for the result of a friend query. The player's own profile uses the same record
 * type as a friend, and the player's accessors simply forward to it. Setters take their text by
 * value and move it in, while getters return references that last no longer than the object
 * itself.
 */
#pragma once

#include "Prelude.h"

namespace Tolvane {

// One friend on Facebook or in a store channel.
class _QVFriendInfoEntity {
public:
    const std::string& getUid() const { return m_uid; }
    void setUid(std::string uid) { m_uid = std::move(uid); }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(std::string name) { m_userName = std::move(name); }
    const std::string& getPictureUrl() const { return m_pictureUrl; }
    void setPictureUrl(std::string url) { m_pictureUrl = std::move(url); }
    // The score is kept as text. Convert it before sorting, since as text "9" comes after "10".
    const std::string& getScore() const { return m_score; }
    void setScore(std::string score) { m_score = std::move(score); }

private:
    std::string m_uid;
    std::string m_userName;
    std::string m_pictureUrl;
    std::string m_score;
};

// The answer to a friend query: a list of friends and, for some queries, the player's own profile.
class QVFacebookRequestResult : public Ref {
public:
    static QVFacebookRequestResult* create() { return make<QVFacebookRequestResult>(); }

    // The player
    const std::string& getUserID() const { return m_self.getUid(); }
    void setUserID(std::string uid) { m_self.setUid(std::move(uid)); }
    const std::string& getUserName() const { return m_self.getUserName(); }
    void setUserName(std::string name) { m_self.setUserName(std::move(name)); }
    const std::string& getPictureUrl() const { return m_self.getPictureUrl(); }
    void setPictureUrl(std::string url) { m_self.setPictureUrl(std::move(url)); }
    const std::string& getScore() const { return m_self.getScore(); }
    void setScore(std::string score) { m_self.setScore(std::move(score)); }

    // The friends
    const std::vector<_QVFriendInfoEntity>& getFriendList() const { return m_friends; }
    // Replaces the whole list, including friends added one by one with addFriend.
    void setFriendList(std::vector<_QVFriendInfoEntity> friends) { m_friends = std::move(friends); }
    void addFriend(std::string uid, std::string userName, std::string pictureUrl, std::string score);

private:
    // Its texts stay empty until a setter is called, as for queries that bring no profile.
    _QVFriendInfoEntity m_self;
    std::vector<_QVFriendInfoEntity> m_friends;
};

}  // namespace Tolvane
