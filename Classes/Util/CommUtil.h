#pragma once

#include <cstdint>

#include "Prelude.h"

namespace engine {
class Action;
class Node;
class NodeLoader;
class Shader;
class Sprite;
class Touch;
struct Layout;
}  // namespace engine

namespace Tolvane {

class QVEntity;

// The helpers that every part of the game uses: numbers and times as texts, the game's clock, splitting, digests,
// hit tests and the looks of a node. An operation on a node does nothing for none.
class CommUtil {
public:
    CommUtil() = delete;

    // Numbers as texts
    static std::string int2String(std::int64_t number) { return std::to_string(number); }
    static String* int2CCString(std::int64_t number) { return String::create(int2String(number)); }
    static void intToStr(std::int64_t number, std::string& digits) { digits = int2String(number); }
    // At most six significant digits and no trailing zeros: 6.0 is "6".
    static std::string float2String(float number);
    // The band of ten levels: "0-10", "11-20" and so on. Level 10 is in the second.
    static std::string getLevelStr(int level);

    // Times as texts
    static std::string getClockTimeString(int seconds);   // "59:59", "01:00:00"; "00:00:00" once the time is up
    static std::string getClockTime(int seconds);         // the same behind whole days: "01:01:01:01"
    static std::string getClockTimeString2(int seconds);  // in words: "30min 00s"; from 25 hours on, "1d 1h "
    static std::string getTime(std::int64_t unixTime);    // the local date and time: "2014-3-7  9:5:0   "

    // The game's time: the server's Unix seconds. Every timer of the game compares against it.
    static int getCurrentTime();
    static int secondNow() { return getCurrentTime(); }
    // The device's time. The readings wrap, so only the difference of two means anything.
    static std::uint32_t millisecondNow();
    static std::uint32_t getNowTime() { return millisecondNow(); }
    static std::uint32_t microsecondNow() { return millisecondNow() * 1000; }
    // Whether the time falls on the device's today.
    static bool isInSameDay(std::int64_t unixTime);
    // True for the second of two calls within 250 ms.
    static bool isDoubleTouch();

    // Splitting at a separator text. Empty pieces are kept; the empty text has none for splitStr(), one for split().
    static std::vector<std::string> splitStr(std::string_view text, std::string_view separator);
    static Array* split(std::string_view text, std::string_view separator);
    // Splitting at any one of the separator characters. Empty pieces are kept, and the empty text is one.
    static Array* strToCCArray(std::string_view text, std::string_view separators);
    // The same without the empty pieces.
    static Array* splitStrByMultiSeps(std::string_view text, std::string_view separators);
    static std::vector<std::string> splitStrByMultiSepsEx(std::string_view text, std::string_view separators);
    // strToDic("100021:5,100022:2", ",", ":"), in the text's order. A piece without a value is left out.
    static Dictionary* strToDic(std::string_view text, std::string_view pairSeparators, std::string_view keySeparators);
    // The frames of a sequence: "1_3X2,7" is 1 2 3 1 2 3 7.
    static Array* splitAnimationStr(std::string_view text);
    static std::vector<int> splitAnimationStrEx(std::string_view text);

    // Rows for a table view: an array of arrays of at most `perRow` objects.
    static Array* convertArr1Arr(const Array* objects, int perRow) { return convertArr2Arr(objects, perRow, false); }
    // With `onlyStocked`, a row keeps only the dictionaries whose first value is not 0, and empty rows are left out.
    static Array* convertArr2Arr(const Array* objects, int perRow, bool onlyStocked);
    // Each entry becomes a dictionary of its own.
    static Array* convertDict1Arr(const Dictionary* entries, int perRow);

    // 32 lower-case hexadecimal digits.
    static std::string getMd5Digest(std::string_view text);
    // Appends the one to six bytes of a code point and answers how many; 0 for a value beyond 31 bits.
    static int enc_unicode_to_utf8_one(std::uint32_t codePoint, std::string& output);
    // Reads the first character and answers its length in bytes; -1 when it is malformed or cut short.
    static int enc_utf8_to_unicode_one(std::string_view input, std::uint32_t& codePoint);

    // Hit tests against the bounding box; a node without a parent is never hit.
    static bool isTouchInside(const Node* node, const Touch* touch);
    // The touch counts as a rectangle of that size.
    static bool isRectTouchInside(const Node* node, const Touch* touch, int width, int height);
    // A node with one child is tested itself, one with more through its children, one with none is never hit.
    static bool isTouchInsideRecursive(const Node* node, const Touch* touch);

    // Trees of nodes
    static Node* getChildByTagRecursive(const Node* node, int tag);
    static void recStopAction(Node* node);

    // Looks. The plural forms act on the node's direct children.
    static void disableSprite(Node* node);
    static void highlightedSprite(Node* node);
    static void enableSprite(Node* node);
    static void disableSprites(Node* node);
    static void enableSprites(Node* node);
    // Pulses for ever, in size and in brightness.
    static void twinkSprite(Node* node, float seconds, float factor);
    // The shader of that name, built from the source when it is new.
    static Shader* getShaderProgram(const std::string& name, const std::string& fragmentSource = {});

    // Pictures; none when there is no such image.
    static Sprite* imageToSprite(const std::string& image, bool grey = false);
    static Sprite* createImage(const std::string& file);
    // Loads the sheet `baseName`.plist with `baseName`.png.
    static void loadImagesToCache(const std::string& baseName);

    // Frame animations of the frames name_1.png (or name_01.png) to name_<count>.png.
    struct FrameAnimation {
        std::string name;
        int count = 0;
        float secondsPerFrame = 0;
        bool twoDigits = false;
    };
    static void playFrameAnimation(Sprite* sprite, const FrameAnimation& animation);    // for ever
    static Action* createAniCallback(const FrameAnimation& animation, Callback* done);  // once, for a sprite

    // Layout files with one class of the caller's, read with the engine's loaders otherwise
    static Layout getCropCCBI(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader);
    static Node* getCcbiNode(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader);
    // Reads the file afresh and adds its root to the owner.
    static void playCCBIAnimation(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader);

    // A picture that follows the finger.
    enum class CursorImage { Sickle = 1, Seed = 2 };
    static void showCursorImage(Node* parent, CursorImage kind, Point position);
    static void hideCursorImage(Node* parent, CursorImage kind);

    // The player's field that covers a cell, or a point of the map; none when there is none.
    static QVEntity* getFarmLandByGridXY(int x, int y);
    static QVEntity* checkCollision(Point mapPoint);

    static void printLog(std::string_view) {}
};

}  // namespace Tolvane
