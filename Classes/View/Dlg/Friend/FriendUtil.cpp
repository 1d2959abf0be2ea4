/*
 * Turns raw friend data into names and portraits, and sends applications for friendship to the
 * server. applyIfPossible() checks the session before it calls apply(), whose callback hands the
 * answer to announce(). The recommended players are read straight from the session's nested list,
 * so markAdded() changes that record and later readings see it.
 */
#include "View/Dlg/Friend/FriendUtil.h"

#include "Model/QVGameSession.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/QVLocalization.h"
#include "Util/StringUtil.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane::FriendUtil {
namespace {

constexpr int kLastPortrait = 7;

// 0 is a success, 1 and 2 are failures; another code shows nothing.
void announce(const QVNetResult& result, Notice notice) {
    const int code = result.reply().intValue("retCode");
    if (code < 0 || code > 2) return;
    const char* key = code == 0 ? "addFriendSuccess" : "addFriendfail";
    if (notice == Notice::Letter) return QVShowScrollingText::sendLetterAction(localized(key));
    QVShowScrollingText::showKey(key);
}

}  // namespace

int freePlaces() {
    // The cast keeps the result signed: 50 cards give 0, and 52 give -2.
    return kMaxFriends - static_cast<int>(gameSession()->friendPlayers.size());
}

bool isNameless(std::string_view displayname) {
    return displayname.empty() || StringUtil::lowered(displayname) == "null";
}

std::string nameOf(const std::string& displayname, int gameUid) {
    return isNameless(displayname) ? std::to_string(gameUid) : displayname;
}

std::string portraitOf(std::string_view photourl) {
    const int number = toInt(photourl);
    // A number of 3 gives portrait_3.png; 0 and 9 are out of range and give portrait_7.png.
    return fmt::format("portrait_{}.png", number >= 1 && number <= kLastPortrait ? number : kLastPortrait);
}

void apply(int gameUid, Notice notice) {
    QVNetCommand* command = QVNetCommand::create("relation/ApplyLifeFriend")->add("fgameuid", gameUid);
    // The notice is captured by value, since the answer may arrive after apply() has returned.
    command->setSuccessCallback(Callback::create([notice](Ref* reply) {
        if (const auto* result = dynamic_cast<QVNetResult*>(reply)) announce(*result, notice);
    }));
    command->send();
}

void applyIfPossible(int gameUid, Notice notice) {
    if (gameSession()->isFriend(gameUid)) {
        QVShowScrollingText::showKey("friAlready");
    } else if (freePlaces() < 0) {
        QVShowScrollingText::showKey("FriendListFullTip");
    } else {
        apply(gameUid, notice);
    }
}

void applyToAll(const std::vector<std::string>& gameUids) {
    QVNetCommand::create(Command::kAddFriendActivity)
        ->add("action", "addAll")
        ->add("fgameuids", Array::createWithTexts(gameUids))
        ->send();
}

// The pointers are borrowed from the session's list, so use them before it is replaced. A null
// list gives no players, and null rows or slots are skipped.
std::vector<Dictionary*> recommendedPlayers() {
    std::vector<Dictionary*> players;
    const Array* rows = gameSession()->recommendFriends;
    for (int index = 0; rows && index < rows->count(); ++index) {
        const Array* row = rows->get<Array>(index);
        for (int slot = 0; row && slot < row->count(); ++slot) {
            if (auto* player = row->get<Dictionary>(slot)) players.push_back(player);
        }
    }
    return players;
}

std::string nameOf(const Dictionary& recommended) {
    return nameOf(recommended.text("displayname"), recommended.intValue("gameuid"));
}

bool isAdded(const Dictionary& recommended) {
    return recommended.text("hasAdded") != "0";
}

void markAdded(Dictionary& recommended) {
    recommended.setText("hasAdded", "1");
}

}  // namespace Tolvane::FriendUtil
