/*
 * Answers the game's Facebook and Google+ calls with make-believe accounts taken from the script.
 * Each method only registers a closure in the table; when called, it replies at once about the
 * session or queues an answer that reaches the game later through a native function. A login
 * passes through a sheet, then the scripted outcome, and only then opens the session, whose state
 * is a file in the data folder. Queries and posts do not look at that session.
 */
#include <algorithm>

#include "Core/Files.h"
#include "Ext/JavaClass.h"
#include "JavaSide.h"

namespace host {
namespace {

using namespace Tolvane::JavaClass;
namespace native = Tolvane::native;
using Text = const std::string&;

// A login that outlasts the app, as a real one does: it is open while its file exists.
class Session {
public:
    explicit Session(std::string file) : m_file(std::move(file)) {}

    bool isOpen() const { return engine::files::exists(m_file); }
    // The content stays empty because only the file's existence is ever looked at.
    void open() const { engine::files::write(m_file, ""); }
    void close() const { engine::files::remove(m_file); }

private:
    std::string m_file;
};

void sendProfileAndFriends(const Script& script) {
    native::facebookProfileAndFriends(script.facebookUser.uid, script.facebookUser.name, script.facebookPlayers);
}

// Facebook says nothing about a query that fails.
void answerQuery(JavaSide& java, std::function<void()> answer) {
    // The script's behaviour decides both the delay and the outcome, and a failure ends here
    // without a call to the game.
    java.answers.give(java.script.facebookQuery, [answer = std::move(answer)](bool succeeded) {
        if (succeeded) answer();
    });
}

void answerFriends(JavaSide& java, std::vector<Script::Friend> friends, int limit) {
    // Zero or a negative limit means no limit. With 5 friends, a limit of 3 keeps the first 3,
    // while 10 changes nothing; without the size check, resize would add 5 blank friends. The list
    // is a copy, so the script's own stays whole.
    if (limit > 0 && std::ssize(friends) > limit) friends.resize(static_cast<std::size_t>(limit));
    answerQuery(java, [friends] { native::facebookFriends(friends); });
}

// Unlike a query, a post that fails is reported: the outcome goes to the answer either way. The
// notice comes first, whatever the outcome will be.
void answerPost(JavaSide& java, std::function<void(bool succeeded)> answer) {
    notify(java, "Make-believe Facebook: nothing was really posted.");
    java.answers.give(java.script.facebookPost, std::move(answer));
}

void defineFacebookSession(JavaSide& java) {
    // The closures below each hold a copy, which works because the state is in the file and not in
    // the object.
    const Session session(java.dataDir + "facebook-session");
    java.methods.define(kFBUtil, "isLogin", [session] { return session.isOpen(); });
    java.methods.define(kFBUtil, "Logout", [session] { session.close(); });
    java.methods.define(kFBUtil, "Login", [&java, session] {
        // A failed login leaves the file alone, so a session that was already open stays open.
        const auto loggedIn = [&java, session](bool succeeded) {
            native::facebookLoginChanged(succeeded);
            if (!succeeded) return notify(java, "Make-believe Facebook: the login failed.");
            session.open();
            notify(java, "Logged in to make-believe Facebook.");
            sendProfileAndFriends(java.script);  // unasked: some dialogs wait for this alone
        };
        // Cancelled, Facebook's login says nothing.
        ask(java, java.script.facebookLogin,
            loginSheet("Facebook", java.script.facebookUser.name, [&java, loggedIn](bool accepted) {
                // Accepting only starts the scripted answer, which can still be a failure.
                if (accepted) java.answers.give(java.script.facebookLogin, loggedIn);
            }));
    });
}

void defineFacebookQueries(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    // The id is read when the answer is delivered, not when the game asks.
    methods.define(kFBUtil, "getUserId",
                   [&java] { answerQuery(java, [&java] { native::facebookUserId(java.script.facebookUser.uid); }); });
    // Sends the same as a login does, but as a query, so it can fail silently.
    methods.define(kFBUtil, "getMeAndAppFriendsList",
                   [&java] { answerQuery(java, [&java] { sendProfileAndFriends(java.script); }); });
    // The two friend lists differ only in their source; each is copied and cut when the game asks,
    // before the delay.
    methods.define(kFBUtil, "getFriendsList",
                   [&java](int limit) { answerFriends(java, java.script.facebookPlayers, limit); });
    methods.define(kFBUtil, "getNoAPPFriendsList",
                   [&java](int limit) { answerFriends(java, java.script.facebookOthers, limit); });
}

void defineFacebookPosts(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    for (const char* method : {"publishStory", "publishFeedDialog"}) {
        // Only the last text is used: it goes back with the outcome, so that the game can tell
        // which post is answered. It is captured as a copy, since the argument may be gone by
        // then.
        methods.define(kFBUtil, method, [&java](Text, Text, Text, Text, Text, Text reference) {
            answerPost(java, [reference](bool succeeded) { native::facebookFeedResult(reference, succeeded); });
        });
    }
    // Here and for friend requests the game gets the bare outcome, with no reference, so the
    // native function itself serves as the answer.
    methods.define(kFBUtil, "publishShareDialog",
                   [&java](Text, Text, Text, Text) { answerPost(java, native::facebookShared); });
    methods.define(kFBUtil, "sendFriendRequest",
                   [&java](const engine::JavaBeanList&, Text) { answerPost(java, native::facebookRequestResult); });
}

void defineGooglePlus(JavaSide& java) {
    // A file of its own keeps this login independent of Facebook's.
    const Session session(java.dataDir + "google-plus-session");
    engine::JavaTable& methods = java.methods;
    methods.define(kGooglePlusUtil, "GooglePlusIsLogin", [session] { return session.isOpen(); });
    methods.define(kGooglePlusUtil, "GooglePlusLogout", [session] { session.close(); });
    methods.define(kGooglePlusUtil, "GooglePlusGetUserId", [&java] {
        // This does not go through the scripted outcomes, so it cannot be made to fail; it is
        // still put off by one frame rather than answered inside the call.
        java.answers.after(1, [&java] { native::googlePlusUserId(java.script.googlePlusUser); });
    });
    methods.define(kGooglePlusUtil, "GooglePlusLogin", [&java, session] {
        const auto loggedIn = [&java, session](bool succeeded) {
            native::googlePlusLoginChanged(succeeded);
            if (!succeeded) return notify(java, "Make-believe Google+: the login failed.");
            session.open();
            notify(java, "Logged in to make-believe Google+.");
            native::googlePlusUserId(java.script.googlePlusUser);
        };
        ask(java, java.script.googlePlusLogin,
            loginSheet("Google+", java.script.googlePlusUser, [&java, loggedIn](bool accepted) {
                if (accepted) java.answers.give(java.script.googlePlusLogin, loggedIn);
            }));
    });
}

}  // namespace

// The methods keep references to java, which also owns their table, so it must stay at the same
// address for as long as they can be called.
void defineSocial(JavaSide& java) {
    defineFacebookSession(java);
    defineFacebookQueries(java);
    defineFacebookPosts(java);
    defineGooglePlus(java);
}

}  // namespace host
