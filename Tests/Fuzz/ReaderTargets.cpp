// The readers of replies and of the content's files. An input is one document.

#include <fstream>

#include "Core/PropertyList.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/LayoutLoading.h"
#include "Fuzz/FuzzTarget.h"
#include "Net/WireFormat.h"
#include "Render/SpriteFrameCache.h"
#include "Scene/Director.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Scene.h"
#include "Scene/Sprite.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Support/Canvas.h"
#include "Support/DataFolder.h"
#include "Util/QVLocalization.h"

namespace fuzz {
namespace {

using namespace Tolvane;

// Calling value() insists on a result, so a seed file that can't be read is an error here and not
// an empty seed.
std::string content(const std::string& file) {
    return files::read(support::contentFolder() + file).value();
}

class Reply : public Target {
public:
    Texts seeds() override {
        return {
            R"({"response":[{"status":1,"data":{"a":[1,-2.5e3,null,true],"a":{}}}],"metadata":{"server_time":17}})",
            R"({"errorCode":30,"errorMsg":"\u00e9\ud83d\ude00\ud83d\u0000\\u0041\/\n é😀"})",
        };
    }

    // What the server has said may travel back to it, so whatever can be read must also be written soundly.
    void run(const std::string& input) override {
        // The result is dropped on purpose: a reply may be refused, and the target only asks that
        // reading it ends well. The key below is made only from a document that JsonNode accepts,
        // and it is dropped too.
        WireFormat::read(input);
        if (const std::optional<JsonNode> document = JsonNode::parse(input)) WireFormat::makeAuthkey(*document, "");

        // The raw input becomes one string inside an array, whether or not it was JSON itself. An
        // input of a lone quote mark thus has to leave the writer escaped, or the reader refuses
        // the text and the run aborts.
        JsonNode request = JsonNode::array();
        request.add(JsonNode::string(input));
        if (!WireFormat::read(WireFormat::write(request))) std::abort();
    }
};

// Puts the input where the game looks for a file of that name.
class FileTarget : public Target {
public:
    // The log is silenced for as long as the target lives, and the destructor hands the sink back,
    // so the two belong together.
    explicit FileTarget(std::string file) : m_file(std::move(file)) { ignoreLog(); }
    ~FileTarget() override { setLogSink({}); }

    // The order matters: the file is in place before read() looks for it, and the director shuts
    // down before the shared objects are purged. What one input loaded must not answer for the
    // next, as they all use the same file name.
    void run(const std::string& input) final {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the game opens the file. Opening it also cuts off what a longer input left there.
        std::ofstream(m_folder.path() + m_file) << input;  // files::write() would wait for the disk
        // A fixed seed lets the same input take the same course again, whatever draws from Random
        // on the way.
        Random::seed(1);
        read(m_file);
        // Asking for the existing director avoids making one just to shut it down, as a reader
        // that shows nothing may never have needed it.
        if (Director* director = Director::existing()) director->shutDown();
        purgeAllShared();
    }

protected:
    // Receives the bare name, not the path in the folder, so the reader has to find the file by
    // the game's own lookup.
    virtual void read(const std::string& file) = 0;

    // Runs the node for a few frames and draws it.
    void show(Node* node) {
        // A null node is let through here, so that callers can pass on a reader's result
        // unchecked.
        constexpr int kFrames = 5;
        if (!node) return;
        // This reference keeps the scene alive through the steps and until the canvas has drawn
        // it.
        const RefPtr<Scene> scene = Scene::create();
        scene->addChild(node);
        Director::shared()->runWithScene(scene);
        for (int frame = 0; frame < kFrames; ++frame) Director::shared()->step();
        m_canvas.draw(*scene, {64, 64});
    }

private:
    std::string m_file;
    support::DataFolder m_folder;
    support::Canvas m_canvas;
};

class Database : public FileTarget {
public:
    // The name can't be freely chosen as in the targets with a "fuzz" file: read() passes no name
    // on, so it has to be the one that the database opens by itself.
    Database() : FileTarget("database.local.xml") {}

    // Each group with its first records.
    Texts seeds() override {
        constexpr int kRecords = 3;
        Texts groups;
        // Starting at zero skips the lines before the first group, when groups.back() would have
        // nothing to refer to.
        int recordsLeft = 0;
        for (const std::string& line : splitText(content("database.local.xml"), '\n')) {
            // The count is spent by each line after a group's first, whether it is a record or
            // not, because the decrement comes before the test of the line's end. With a comment
            // line and then four records, the first two records are taken.
            if (trimmed(line).starts_with("<Group")) {
                groups.push_back("<database>\n" + line);
                recordsLeft = kRecords;
            } else if (recordsLeft-- > 0 && line.ends_with("/>")) {
                groups.back() += '\n' + line;
            }
        }
        for (std::string& group : groups) group += "\n</database>";
        return groups;
    }

private:
    void read(const std::string&) override {
        // The list is only a way to make the database load and go through its records; its
        // contents are not looked at.
        std::vector<QVDBBaseDefault*> shop;
        QVDatabaseDefault::shared()->getShopItemList(shop);
    }
};

class TextTable : public FileTarget {
public:
    TextTable() : FileTarget("text_en.xml") {}

    Texts seeds() override {
        // The texts refer to one another: "a" names {points}, which in turn names {coin}. The
        // entities, the \r\n and the closing backslash try the unescaping along the way.
        return {R"(<localization><texts>
            <text key="coin" value="coins"/>
            <text key="points" value="ca&#115;h {coin}"/>
            <text key="a" value="&lt;b&gt;{0}&lt;/b&gt; {points}\r\n{1} é😀\"/>
            </texts></localization>)"};
    }

private:
    void read(const std::string& file) override {
        QVLocalization::shared()->readLocalizationXML(file);
        // The key is the seed's "a", so an input that loses that key no longer reaches its text.
        // The second argument looks like a placeholder itself, which tries the filling in of {1}
        // with a text that holds {0}.
        localized("a", 25, "{0}");
    }
};

// As a dictionary, as a sprite sheet and as a particle file.
class PropertyList : public FileTarget {
public:
    PropertyList() : FileTarget("fuzz.plist") {}

    Texts seeds() override {
        return {
            "<plist><dict><key>a</key><array><true/><real>1.5</real><dict/></array></dict></plist>",
            content("notice_sheet.plist"),
            content("explosion.plist"),
            content("smoke.plist"),
        };
    }

private:
    void read(const std::string& file) override {
        const RefPtr<Dictionary> list = readPropertyList(file);
        // What is no property list ends here; the sprite sheet and the particles are tried only on
        // a file that could be read as a dictionary.
        if (!list) return;
        Node* stage = Node::create();
        if (SpriteFrameCache::shared()->addSpriteFramesWithFile(file)) {
            // The names come from the list and not from the cache, so one may have no frame there,
            // hence the test for null before a sprite is made.
            for (const auto& [name, place] : list->section("frames")) {
                SpriteFrame* frame = SpriteFrameCache::shared()->spriteFrameByName(name);
                if (frame) stage->addChild(Sprite::createWithSpriteFrame(frame));
            }
        }
        if (Node* particles = ParticleSystem::create(file)) stage->addChild(particles);
        // A plain dictionary, like the first seed, leaves the stage empty and is spared the frames
        // and the drawing.
        if (!stage->getChildren().empty()) show(stage);
    }
};

class LayoutFile : public FileTarget {
public:
    LayoutFile() : FileTarget("fuzz.ccbi") {}

    Texts seeds() override {
        return {
            content("showcase.ccbi"),
            content("rechargePigEffects.ccbi"),
            content("loadpopup.ccbi"),
            content("Bean.ccbi"),
            R"(<label text="a b" size="9,9" fontSize="65536"/>)",
        };
    }

private:
    // The reader's result goes straight to show(), which takes a null for a layout that gave no
    // node.
    void read(const std::string& file) override { show(readCCBFile(file, Node::create())); }
};

// The one document is both the skeleton and its atlas.
class Skeleton : public FileTarget {
public:
    Skeleton() : FileTarget("fuzz.json") {}

    Texts seeds() override {
        // Some keys are odd on purpose: the idle animation lasts 0.1, yet scaleX has a key at 1,
        // far past its end, and the slot's attachment becomes an empty name at 0.07.
        return {R"({"image": "Page.png", "regions": {"leaf": [1, 1, 420, 478]},
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 2, "rotation": 30, "scaleY": 2}],
            "attachments": {"leaf": {"x": 208, "y": 0}},
            "slots": [{"name": "hand", "bone": "arm", "attachment": "leaf", "alpha": 1, "colour": "#102030"}],
            "animations": {"idle": {"duration": 0.1,
                "bones": {"arm": {"x": [[0, 1, "linear"], [0.05, 9, "step"], [0.1, 2]], "scaleX": [[0, 1], [1, -1]]}},
                "slots": {"hand": {"alpha": [[0, 0], [0.1, 1]], "attachment": [[0, "leaf"], [0.07, ""]],
                                   "colour": [[0, "#ff0000"], [0.1, "#0000ff"]]}}}}})"};
    }

private:
    void read(const std::string& file) override {
        // The same name is passed twice, so every change to the document can upset the bones and
        // the atlas at once.
        SkeletonAnimation* skeleton = SkeletonAnimation::create(SkeletonData::load(file, file));
        if (!skeleton) return;
        skeleton->setCompleteListener([](int) {});
        skeleton->setMixDuration(0.1f);
        skeleton->setAnimation("idle", true);
        // Asked for before the first frame has run, when the animation has been set but the
        // director has not yet stepped; the result itself is not needed.
        skeleton->boundingBox();
        show(skeleton);
    }
};

}  // namespace

// The table holds functions and not targets: one is built, with its folder and canvas, only when
// its entry is called.
Targets readerTargets() {
    return {{"reply", create<Reply>},        {"database", create<Database>}, {"texts", create<TextTable>},
            {"plist", create<PropertyList>}, {"layout", create<LayoutFile>}, {"skeleton", create<Skeleton>}};
}

}  // namespace fuzz
