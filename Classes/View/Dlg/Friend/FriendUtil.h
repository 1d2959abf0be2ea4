#pragma once

#include "Prelude.h"

// What the dialogs that show and make friends have in common.
namespace Tolvane::FriendUtil {

// A new friendship needs a friend bar of at most this many cards, the Facebook card among them.
inline constexpr int kMaxFriends = 50;
// Negative once the bar is full.
int freePlaces();

// Names. The server writes a missing one as "null".
bool isNameless(std::string_view displayname);
std::string nameOf(const std::string& displayname, int gameUid);
// The built-in portrait of that number, or the last one.
std::string portraitOf(std::string_view photourl);

// Applying for a friendship. The server's answer floats up as a text, alone or beside a letter.
enum class Notice { Text, Letter };
void apply(int gameUid, Notice notice);
// The same, unless the player is a friend already or the bar is full; that is told instead.
void applyIfPossible(int gameUid, Notice notice);
void applyToAll(const std::vector<std::string>& gameUids);

// The players that the server recommends: "gameuid", "displayname", "level" and "hasAdded".
std::vector<Dictionary*> recommendedPlayers();
std::string nameOf(const Dictionary& recommended);
bool isAdded(const Dictionary& recommended);
void markAdded(Dictionary& recommended);

}  // namespace Tolvane::FriendUtil
