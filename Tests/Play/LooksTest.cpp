// How the game looks. scripts/contact-sheet sets the language (TEXTS), the WINDOW, a part of the names to keep (ONLY)
// and a prefix for the PICTURES, without which nothing is drawn.

#include <set>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "GameData.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Scene/LayerColor.h"
#include "Scene/Sprite.h"
#include "Support/DialogCatalogue.h"
#include "Support/Scenario.h"
#include "Support/ScreenCheck.h"
#include "Text/Label.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace support {
namespace {

using namespace Tolvane;
using server::Json;

std::string setting(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

Start wantedScreen() {
    const std::vector<std::string> sides = splitText(setting("WINDOW", "1280x720"), 'x');
    return {.language = setting("TEXTS", "en"), .window = {toInt(sides.at(0)), toInt(sides.at(1))}};
}

class Looks : public Scenario {};

TEST_F(Looks, EveryDialogOpensAndItsTextsFit) {
    const std::string pictures = setting("PICTURES");
    forEachDialog(game, wantedScreen(), setting("ONLY"), [&](const DialogSample& sample) {
        SCOPED_TRACE(sample.name);
        sample.open(game);
        EXPECT_TRUE(game.popup() || sample.name.starts_with("hud"));
        for (const std::string& flaw : flawsOnScreen(game)) ADD_FAILURE() << sample.name << ": " << flaw;
        if (!pictures.empty()) game.screenshot(pictures + sample.name);
    });
}

// The pictures of the level-up dialog's cells, and their captions, lie inside their panels: the map's pictures are
// larger than those of goods, and a chicken ran from edge to edge of its panel, with its "New!" below it.
// The language is the device's from the first start on, so each is a test of its own; French has the longest tag.
class LevelUpLooks : public Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(LevelUpLooks, PicturesAndCaptionsLieInsideTheirPanels) {
    const std::string language = GetParam();
    constexpr float kRim = 4;  // points of the layout: a panel's raised edge
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
    };
    for (const engine::Size window : {engine::Size{1920, 1080}, {1280, 720}, {800, 600}}) {
        game.start({.language = language, .window = window});
        game.closePopups();
        for (int level = 2; level < 14; ++level) {  // at 14 a tutorial begins
            SCOPED_TRACE(fmt::format("level {} at {}x{} in {}", level, window.width, window.height, language));
            QVLevelUpLayer1::announce(level);
            game.settle();
            ASSERT_TRUE(game.popup<QVLevelUpLayer1>());
            const float rim = kRim * game.popup()->getNode()->getScale();
            std::vector<Rect> panels;
            for (const char* name : {"m_mask1", "m_mask2"}) {
                const Rect drawn = game.find(name)->getChildren()[0]->worldBoundingBox();
                panels.push_back(
                    {drawn.origin + Point{rim, rim}, Size{drawn.size.width - 2 * rim, drawn.size.height - 2 * rim}});
            }
            for (int slot = 1; slot <= 6; ++slot) {
                const std::string name = "rewardItem" + std::to_string(slot);
                if (!game.shows(name)) continue;
                const Node* picture = game.find(name);
                const Rect& panel = panels[slot > 3];
                EXPECT_TRUE(inside(panel, picture->worldBoundingBox())) << name;
                const auto* caption = picture->getChildByTag<Label>(slot);
                const Rect ink = caption->nodeToWorldTransform().apply(caption->getInkBox());
                EXPECT_TRUE(inside(panel, ink)) << name << " \"" << caption->getString() << '"';
            }
            if (!setting("PICTURES").empty())
                game.screenshot(fmt::format("{}level-up-{}-{}x{}-{}", setting("PICTURES"), level, window.width,
                                            window.height, language));
            game.closePopups();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelUpLooks, testing::Values("en", "fr"));

// A shop card's line keeps its letters' full size in every language: the lines of two rows in the wider fonts of
// other scripts were drawn a fifth smaller than those of their neighbours.
class ShopCardLooks : public Scenario, public testing::WithParamInterface<const char*> {};

void collectNamed(Node& node, const std::string& name, std::vector<Label*>& found) {
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(&node); label && std::ranges::count(node.getNames(), name))
        found.push_back(label);
    for (Node* child : node.getChildren()) collectNamed(*child, name, found);
}

TEST_P(ShopCardLooks, EveryLineOfACardKeepsItsLettersFullSize) {
    forEachDialog(game, {.language = GetParam(), .window = {800, 600}}, "shop-", [&](const DialogSample& sample) {
        if (!sample.name.starts_with("shop-")) return;  // a workshop's
        sample.open(game);
        std::vector<Label*> lines;
        collectNamed(*game.popup()->getNode(), "infoText", lines);
        EXPECT_FALSE(lines.empty()) << sample.name;
        for (const Label* line : lines) {
            EXPECT_EQ(line->getShownFontSize(), line->getFontSize())
                << sample.name << " in " << GetParam() << ": \"" << line->getString() << '"';
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopCardLooks,
                         testing::Values("en", "de", "fr", "ru", "pl", "th", "nl", "it", "es", "pt", "zh_cn", "zh_tw"));

// A bargain's badge keeps its word on the burst's solid middle, away from its points: at its full size "Günstig!"
// ran out between them on both sides.
TEST_F(Looks, ABargainsWordStaysOnItsBadge) {
    forEachDialog(game, {.language = "de"}, "newspaper-inside", [&](const DialogSample& sample) {
        sample.open(game);
        auto* badge = dynamic_cast<Sprite*>(game.find("m_discountTipSp"));
        ASSERT_TRUE(badge);
        QVTradeLayerManager::dealWithTipSpAndLb(ItemId::kWheat, 1, 9, badge);
        const Label* word = badge->getChildByTag<Label>(1);
        ASSERT_EQ(word->getString(), "Günstig!");
        const float ink = word->getInkBox().size.width + 2 * word->getStrokeWidth();
        EXPECT_LE(ink, 0.75f * badge->getContentSize().width);
    });
}

// In a window taller than it is wide, a dialog stays inside it, with every button in reach: fitted to the height,
// a dialog was a third wider than the window.
TEST_F(Looks, DialogsStayInsideATallWindow) {
    const std::set<std::string> samples = {"barn-upgrade", "settings", "confirmation", "friends-invite", "help"};
    for (const engine::Size window : {engine::Size{768, 1024}, {600, 800}}) {
        forEachDialog(game, {.language = "ru", .window = window}, "", [&](const DialogSample& sample) {
            if (!samples.contains(sample.name)) return;
            sample.open(game);
            for (const std::string& flaw : flawsOnScreen(game)) {
                EXPECT_EQ(flaw.find("leaves the window"), std::string::npos)
                    << sample.name << " at " << window.width << "x" << window.height << ": " << flaw;
            }
        });
    }
}

class MapLooks : public Scenario {
protected:
    static constexpr int kSpacing = 5;  // cells; more than the largest footprint
    static constexpr int kColumns = 5;
    static constexpr int kPerFarm = 7 * kColumns;

    static QVGameIsoStageLayer& stage() { return *QVGameController::shared()->getIsoStage(); }

    void start(std::function<void(server::Account&)> edit) {
        Start screen = wantedScreen();
        screen.farm = "veteran";
        screen.edit = std::move(edit);
        game.start(screen);
        game.closePopups();
    }

    // Every building that the player can place, and a ripe field of every crop.
    static std::vector<const Json*> exhibits(const server::GameData& data) {
        std::vector<const Json*> records = data.group("Building");
        std::erase_if(records, [](const Json* record) {
            const int id = (*record)["id"].toInt();
            const std::string& type = (*record)["type"].toText();
            const bool isUnrolledTree = type == ItemType::kFruit && (*record)["output_id"].toInt() == 0;
            return isUnrolledTree || type == ItemType::kGovernment || id == ItemId::kMine || id == ItemId::kTrain ||
                   id == ItemId::kWishWell || id == ItemId::kChest;
        });
        std::ranges::copy_if(data.group("Item"), back_inserter(records),
                             [](const Json* record) { return (*record)["data_type"].toText() == "seed"; });
        return records;
    }

    static void exhibit(server::Account& account, const Json& record, int spot) {
        const int x = spot % kColumns * kSpacing - 9, y = spot / kColumns * kSpacing - 8;
        const bool isCrop = record["group"].toText() == "Item";
        Json& object = account.place(isCrop ? ItemId::kField : record["id"].toInt(), x, y);
        object["plant_time"] = account.now() - 7 * 86400;
        if (isCrop) object["plant_id"] = record["id"];
    }

    // A tinted diamond on the ground.
    static Node* markFootprint(const QVRect& cells) {
        const float side = QVMap::TILE_SIZE * std::numbers::sqrt2_v<float>;
        Node* area = LayerColor::create({255, 0, 255, 70}, {cells.width * side, cells.height * side});
        area->setPositionY(-area->getContentSize().height);
        Node* turned = Node::create();
        turned->setRotation(45);
        turned->addChild(area);
        Node* flattened = Node::create();
        flattened->setScaleY(1.f / QVMap::ratio);
        flattened->setPosition(QVMap::gridToOpengl(cells.x, cells.y));
        flattened->addChild(turned);
        stage().getFloorLayer()->addChild(flattened);
        return flattened;
    }

    static int kindOf(const QVEntity& object) {
        if (object.garbageRecord) return object.garbageRecord->id;
        if (object.activityGarbageRecord) return object.activityGarbageRecord->id;
        return object.plantRecord ? object.plant_id : object.itemid;
    }

    void lookAtNewKinds() {
        const std::vector<QVIsoEntity*> views = stage().getViews();
        for (const RefPtr<QVIsoEntity>& view : std::vector<RefPtr<QVIsoEntity>>(views.begin(), views.end())) {
            if (!view->getModel()) continue;
            const std::string name = fmt::format("map-{}-{}", view->getClassName(), kindOf(*view->getModel()));
            if (name.find(setting("ONLY")) == std::string::npos || !m_seen.insert(name).second) continue;
            const QVRect cells = view->getIsoRect();
            game.lookAt({cells.x + (cells.width - 1) / 2, cells.y + (cells.height - 1) / 2});
            EXPECT_TRUE(game.waitUntil([&] { return view->isSkinInitialized(); })) << name;
            if (setting("PICTURES").empty()) continue;
            game.step(2);
            Node* footprint = markFootprint(cells);
            game.screenshot(setting("PICTURES") + name);
            footprint->removeFromParent();
        }
    }

private:
    std::set<std::string> m_seen;
};

TEST_F(MapLooks, EveryKindOfObjectHasItsPicture) {
    int count = 1;
    for (int first = 0; first < count; first += kPerFarm) {
        start([&](server::Account& account) {
            account.objects() = Json::array();
            account.clearWilds();
            const std::vector<const Json*> records = exhibits(account.data());
            count = static_cast<int>(records.size());
            for (int at = first; at < std::min(count, first + kPerFarm); ++at)
                exhibit(account, *records[at], at - first);
        });
        lookAtNewKinds();
    }
    // The wilds, the animals and the visitors.
    start({});
    lookAtNewKinds();
}

}  // namespace
}  // namespace support
