#pragma once

#include "Prelude.h"

namespace engine {
class ControlButton;
class Label;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace Tolvane {

// An older set of helpers, and the calls of the older Java interface. New code uses CommUtil, UIUtil and QVDevice.
class SysUtilies {
public:
    SysUtilies() = delete;

    // The older Java interface. Where it lacks the method, a text is empty and a question is answered with true.
    static void finishGame();
    static void writeAndroidDebugLog(const std::string& text);
    static void doLoginFor360();
    static void showHelpView();
    static void showNewsView(const std::string& url);
    static void showContactUsView(const std::string& text);
    static std::string getMD5String(const std::string& text);
    static void pushNotice(int id, int delay, const std::string& text);
    static void cancelNotice(int id);
    static std::string clipboardGetText();
    static void clipboardSetText(const std::string& text);
    static void postFeed_email(const std::string& subject, const std::string& body);
    static void fbLogin();
    static void getFBFriendList();
    static void fbShowFansWall();
    static void postFBSelectedFriendList(const std::vector<std::string>& userIds, const std::string& message);
    static std::string getNewsUrlVerCode(const std::string& text);
    static bool isPublish_360();
    static std::string getPublish_Region();
    static bool isNewInstallDevice();
    static std::string getServerCV();

    // What Android has no use for
    static void fbLogout() {}
    static void checkIsGameFans_FB() {}
    static void updateVersion(const std::string&) {}
    static void increaseCount_LoginSucess() {}
    static int getLoginSucessCount() { return 1; }
    static std::string getUtf8(const std::string& text) { return text; }

    // Containers. The first two turn every text into an Integer, at any depth; in an array those move to the end.
    static void transNetDict(Dictionary* dictionary);
    static void transNetArray(Array* array);
    static Array* copyWithArray(const Array* array);
    static Array* subArray(const Array* array, int start, int count);

    // Texts
    // Up to 12 letters, digits and "_": at least 6 for type 2, else at least 4.
    static bool isFormatLegel(std::string_view text, int type);
    static bool isEmailFormat(const std::string& text);
    static bool isDateFormatMMDD(const std::string& text);
    static Array* split(std::string_view text, std::string_view separator);
    static std::string replace(std::string_view text, std::string_view from, std::string_view to);
    // "farmer@example.org" is "fa****@*******.org".
    static std::string mailFilter(std::string address);
    static std::string Base64Encode(std::string_view bytes);

    // Labels and buttons
    struct TitleFit {
        float widthRatio = 1;  // the share of the button that the title may fill
        float heightRatio = 1;
        bool ratioOnly = false;  // scales the font by the smaller ratio without measuring the title
        float padding = 0;
        bool allowWrap = false;
    };
    static float getLabelHeight(const Label* label);
    // Lowers the font size until the text fits the label; below 18 it wraps instead.
    static void setLabelString(Label* label, const std::string& text);
    static void setButtonEmptyTitle(ControlButton* button);
    static void setButtonTitle(ControlButton* button, const std::string& title, const TitleFit& fit);
    // Mode 1 fits the title after all.
    static void setButtonTitleWithoutChangeFontsize(ControlButton* button, const std::string& title, int mode);

    // Sprites and nodes
    static void setSpriteTextureByFile(Sprite* sprite, const std::string& file);
    // Keeps the size that the sprite has on screen.
    static void changeSpriteImage(Sprite* sprite, const std::string& file);
    static SpriteFrame* getSpriteFrameFromPlist(const std::string& sheet, const std::string& frameName);
    static Point getLBPositionInParent(const Node* node);
    // Puts the visible children in a row: 0 at the left, 1 in the middle, 2 at the right.
    static void alignChildren(Node* node, int alignment);

    // The device
    static std::string getOpenUDID();
    static void saveOpenUDID(std::string_view id);
    static std::int64_t millisecondNow();
    static std::string getLocalTime();  // the date: "06/02/25"
    static bool checkFileExistByPath(std::string_view path);
};

}  // namespace Tolvane
