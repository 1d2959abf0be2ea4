#pragma once

#include "Prelude.h"

namespace Tolvane {

// What the game knows about the device, this build and the shipped settings.
struct QVConfig {
    // The device
    std::string locale;
    std::string language;
    std::string osVersion;
    std::string board;
    std::string product;
    std::string model;         // without commas, which separate the columns of a statistics record
    std::string manufacturer;  // likewise
    std::string networkStatus;
    std::string winWidth;
    std::string winHeight;

    // The app and its user. A store login replaces the channel and the uid.
    std::string channelId;
    std::string deviceUid;
    std::string versionName;
    int versionCode = -1;

    // The server and the statistics
    int maxBatchCommands = 0;
    bool openStats = false;
    std::string logStatUrl;
    std::string actionStatUrl;
    std::string gameName;
    std::string deviceName;

    // What the size of the screen asks for
    bool largeScreen = false;
    bool lazySkin = false;            // map views build their pictures when first drawn
    bool cleanPopupsOnClose = false;  // a closed popup gives up its layout and textures
    bool clearTextureCache = false;   // unused textures go when another farm has loaded
    bool miniUI = false;              // the layouts and the design size for 480 x 320
};

// The device and configuration record, filled on first use, and the flags by which the shop and the tool menu tell
// the map about touches that are theirs.
class QVGlobalData : public Shared<QVGlobalData> {
public:
    bool init() override;
    void initConfig();

    static std::string getPlatform() { return "android"; }
    static std::string replaceString(std::string_view source, std::string_view from, std::string_view to);
    void PrintGlobalStatus() const {}

    QVConfig config;

    bool touchInShop = false;       // this touch began in the open shop
    bool shopItemPicked = false;    // something from the shop is being placed
    bool cursorDragging = false;    // a tool is being dragged; see UIUtil::setCursorDragging
    bool touchOnToolMenu = false;   // this touch began on a button of the tool menu
    bool tipButtonClicked = false;  // the camera leaves out its next glide
};

}  // namespace Tolvane
