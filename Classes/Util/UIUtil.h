#pragma once

#include "Core/Color.h"
#include "Prelude.h"
#include "View/Layer/ContainerTag.h"

namespace engine {
class ControlButton;
class Label;
class Node;
class Touch;
}  // namespace engine

namespace Tolvane {

inline constexpr char kGameFont[] = "SecOrigBB.ttf";
// Has the digits, "+" and "-".
inline constexpr char kCountFont[] = "SecretOriginsBB.fnt";

// Helpers for the game scene's interface: its containers, texts that fit, and icons that fly. An operation on a node
// does nothing for none.
class UIUtil {
public:
    UIUtil() = delete;

    // Containers, by ContainerTag; none until the game scene is built. The floors, the product layer and the timer
    // bar are not found this way.
    static Node* getContainerByTag(int tag);
    // Replaces the child that has the tag. Adding to the movable layer first puts down what is being moved.
    static void addChildToLayer(int containerTag, Node* child, int childTag, int zOrder = 0);
    static void removeChildFromLayer(int containerTag, int childTag);
    static void removeChildren(int containerTag);
    static int getChildCountInLayer(int containerTag);
    static void removePopupChildren(bool = false, bool = false) {}

    // Who has the finger
    // True while a mask, a dialog or a dragged tool should keep the map from being dragged.
    static bool skipMoveEvt();
    static bool getCursorDragging();
    // While a tool is dragged the map does not scroll.
    static void setCursorDragging(bool dragging);
    static void setButtonsVisible(int group, bool visible);

    // Labels and buttons
    // Keeps the text within the label's width: by up to 10 points of font size, or by cutting it off with "...".
    static void fitLabelText(Label* label, const std::string& text, bool cut = false);
    // Wraps the text, and lowers the font size until it fits the label's height.
    static void fitlabelForHeight(Label* label, const std::string& text);
    // Outlines every near-white label in the tree.
    static void embedStroke(Node* root);
    // The game font is always white with an outline; any other takes the colour.
    static void standardLabelTTF(Label* label, const std::string& fontName = kGameFont, Color3 color = colors::kWhite);
    // Sizes the title to fill that share of the button, or with `keepRatio` scales its font by the smaller share.
    // `cap` keeps the font at 26 points or less.
    static void setButtonTitle(ControlButton* button, const std::string& title, float widthShare, float heightShare,
                               bool keepRatio, bool cap);

    // Geometry
    // The screen against the 1024 x 768 design: the smaller of the two ratios, or the larger.
    static float getResolutionRate(bool larger = false);
    // The position that the map stage needs for this point of it to be in the middle of the window.
    static Point moveToCenterPostion(Point stagePoint);
    static bool containsRect(const Rect& outer, const Rect& inner);
    // Slides the bar's child 1, the fill, along its child 2, the track.
    static void updateNewProgressBar(Node* bar, float value, float maximum);
    static float getTouchesPointDistance(const std::vector<Touch*>& touches);

    // Flights. The callback gets the icon, which stays where it lands. It always runs: also when there is no such
    // picture, and at once, with none, when there is no game scene.
    enum class Edge { Top = 1, Bottom = 2, Left = 4, Right = 8 };
    struct RewardFlight {
        Point start;  // in the window
        // A HUD counter such as "coin", for the top and bottom edges; otherwise it leaves `ratio` along the edge.
        Edge edge = Edge::Top;
        float ratio = 0;
        std::string image;
        float scale = 0.5f;  // the icon gets twice this
        std::string target;
        int count = 0;
        int tag = 0;
        Callback* onLanded = nullptr;
        int container = ContainerTag::kLoot;
    };
    // An icon with "+count" flies to the HUD.
    static void playRewardAni(const RewardFlight& flight);
    // A bare icon flies along a curve inside `area`, to 100 points above `end`.
    static void playRewardAni(Node* parent, Point start, Point end, Size area, const std::string& image, float scale);
    // An icon with "-count" sinks into the building at that point of the window.
    static void playInputAni(Point target, const std::string& image, Callback* onLanded, float scale, int tag,
                             int count);
    // Shows the image in the mask container for a while.
    static void showMask(float seconds, Point position, const std::string& image);
};

}  // namespace Tolvane
