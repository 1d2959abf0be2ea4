/*
 * Draws small scenes offscreen and compares the pixels read back, the draw calls or the recorded
 * quads with what the scene must give. The fixture writes a four-coloured picture and a sheet list
 * into a temporary folder and makes that folder the search path, so the tests load by bare name
 * through the engine's shared caches. Its canvas turns a node into an image, from which four
 * sample points are read. The frame, texture and shader caches, the director and the scheduler are
 * process-wide objects, so what a test sets on them outlasts the call. Time is stepped by hand,
 * and a lost context is brought about on request, after which the same scene is drawn again. Most
 * tests compare whole colours, so positions are chosen to put samples well inside a coloured area.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include "Action/SpriteActions.h"
#include "Core/Files.h"
#include "Render/Gpu.h"
#include "Render/Renderer.h"
#include "Render/ShaderCache.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Scene/LayerColor.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/ParticleSystem.h"
#include "Scene/ProgressTimer.h"
#include "Scene/RenderTexture.h"
#include "Scene/SpriteBatchNode.h"
#include "Support/Canvas.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"

namespace {

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color4 kBlack{0, 0, 0};
constexpr Color4 kRed{255, 0, 0};
constexpr Color4 kGreen{0, 255, 0};
constexpr Color4 kBlue{0, 0, 255};
constexpr Color4 kWhite{255, 255, 255};

// The files of a 20 x 20 picture, red and green above blue and white, and of a sheet of its two upper quarters.
class Drawing : public testing::Test {
protected:
    // The search path is set first because the tests afterwards name files without a folder. Both
    // files are written anew for each test, so a test may overwrite them.
    Drawing() {
        files::setSearchPaths({folder.path()});
        const RefPtr<Image> image = Image::createBlank(20, 20);
        for (int i = 0; i < 400; ++i) {
            // The column half adds 0 or 1 and the row half 0 or 2. Pixel 15 gives 15 / 10 + 0 = 1,
            // green; pixel 205 gives 5 / 10 + 1 * 2 = 2, blue; pixel 399 gives 1 + 2 = 3, white.
            // Row 0 is the top of the picture.
            const Color4 color = std::array{kRed, kGreen, kBlue, kWhite}[i % 20 / 10 + i / 200 * 2];
            // The cast compiles only while a colour is exactly four bytes, which is also the step
            // from one pixel to the next, hence i * 4.
            std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(color), &image->getPixels()[i * 4]);
        }
        image->saveToFile(folder.path() + "quarters.png");
        // Frame rectangles are x, y, width, height from the picture's upper left corner, so green
        // starts at 10,0. Blue and white have no frame and show up only when the whole picture is
        // drawn.
        writeList("sheet.plist", entry("texture", "quarters.png") + "<key>frames</key><dict>" +
                                     entry("red.png", "0,0,10,10") + entry("green.png", "10,0,10,10") + "</dict>");
    }

    // The text goes in unescaped, so neither argument may hold markup characters such as < or &.
    // Nested dictionaries are put together by the callers.
    static std::string entry(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }
    // Writes over a list of the same name, and adds the outer dictionary, so callers pass only
    // what stands inside it.
    void writeList(const std::string& name, const std::string& entries) {
        files::write(folder.path() + name, "<plist><dict>" + entries + "</dict></plist>");
    }
    // Placed by its middle at 10,10, the sprite exactly fills a 20 x 20 canvas. The file must at
    // least have a readable header, since creation gives null for one without it and the position
    // is set unchecked.
    static Sprite* quarters() {
        Sprite* sprite = Sprite::create("quarters.png");
        sprite->setPosition(10, 10);
        return sprite;
    }
    // The middles of the quarters of a square, in reading order.
    std::array<Color4, 4> drawn(Node& node, float side = 20) {
        canvas.draw(node, {side, side});
        // The canvas counts y from the bottom, so the upper row is read at side - 5. With a side
        // of 20 the points are 5,15 then 15,15 then 5,5 then 15,5. The canvas keeps the last
        // drawing, which lets a test read further points after this call.
        return {canvas.colorAt({5, side - 5}), canvas.colorAt({side - 5, side - 5}), canvas.colorAt({5, 5}),
                canvas.colorAt({side - 5, 5})};
    }

    // Declared before the canvas, so the folder exists when the constructor body writes to it and
    // is removed after the canvas is gone.
    support::TempFolder folder;
    support::Canvas canvas;
    SpriteFrameCache& frames = *SpriteFrameCache::shared();
};

TEST_F(Drawing, SpritesStandUprightFlipTurnAndFade) {
    Sprite* sprite = quarters();
    EXPECT_THAT(drawn(*sprite), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // A positive angle turns clockwise: blue goes from lower left to upper left, and red from
    // there to upper right.
    sprite->setRotation(90);
    EXPECT_THAT(drawn(*sprite), ElementsAre(kBlue, kRed, kWhite, kGreen));
    sprite->setRotation(0);
    sprite->setFlipX(true);
    sprite->setOpacity(128);
    // The flip brings green to the upper left, and at opacity 128 over black it leaves 255 * 128 /
    // 255 = 128.
    EXPECT_EQ(drawn(*sprite)[0], (Color4{0, 128, 0}));
}

TEST_F(Drawing, TwoThousandSpritesOfOneSheetTakeOneDrawCall) {
    frames.addSpriteFramesWithFile("sheet.plist");
    Node* crowd = Node::create();
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(i % 2 ? "red.png" : "green.png");
        // Fifty columns and forty rows of 10 x 10 tiles fill 500 x 400 without overlap. The last,
        // i = 1999, lands at 495,395 and is odd, hence red, which the sample below checks.
        sprite->setPosition(Point{5 + i % 50 * 10, 5 + i / 50 * 10});
        crowd->addChild(sprite);
    }
    // Red and green are frames of one texture, so alternating between them does not break the
    // batch.
    EXPECT_EQ(canvas.draw(*crowd, {500, 400}).drawCalls(), 1);
    EXPECT_EQ(canvas.colorAt({495, 395}), kRed);

    // The layer does not draw from the sheet, so it splits the crowd: the sprites up to number
    // 1000, the layer, then the remaining sprites, which makes three calls.
    crowd->getChildren()[1000]->addChild(LayerColor::create(kBlue, {4, 4}));
    EXPECT_EQ(canvas.draw(*crowd, {500, 400}).drawCalls(), 3);
}

// A node of another kind that may record its plain children, as the map's views do. It draws a square of its own
// between its children behind it and the others, in a colour that it changes without a setter.
class DrawsItselfToo : public Node {
public:
    void draw(Renderer& renderer, const Affine& toScreen) override {
        const Point corners[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
        // The colour is read at the moment of drawing. A replayed copy of this polygon would keep
        // showing the old ink, since nothing announces a write to that field.
        renderer.drawPolygon(corners, toScreen, ink);
    }

    Color4 ink = kBlue;

protected:
    // Opts the node into recording. The test below relies on it when it expects such a root to be
    // replaying after a few unchanged frames.
    bool mayRecordItsChildren() const override { return true; }
};

// A still subtree of plain nodes replays what it recorded instead of being walked, and gives the same quads again while
// what it is drawn into stays the same; whatever changes in it, or in that, must show in the very next frame, quad for
// quad as a first walk of the changed tree draws it. So must it under a node of another kind that records its plain
// children, whose own drawing is drawn anew each time.
TEST_F(Drawing, AStillSubtreeDrawsAsAWalkOfItWouldAfterAnyChange) {
    frames.addSpriteFramesWithFile("sheet.plist");
    // Static because a local class cannot use an automatic variable of the function around it. It
    // is read while a Tree is being built, so it must be set before the Tree is declared.
    static bool rootDrawsItself = false;
    struct Tree {
        // The members are initialised in this order and are plain pointers: a Tree frees none of
        // its nodes when it goes out of scope.
        Node* root = rootDrawsItself ? make<DrawsItselfToo>() : Node::create();
        Node* group = Node::create();
        Sprite* red = Sprite::createWithSpriteFrameName("red.png");
        Sprite* green = Sprite::createWithSpriteFrameName("green.png");
        Sprite* behind = Sprite::createWithSpriteFrameName("green.png");
        SpriteBatchNode* batch = SpriteBatchNode::create("quarters.png");
        Sprite* tile = Sprite::createWithTexture(TextureCache::shared()->addImage("quarters.png"));
        // Two branches hang from the root: a scaled group of sprites with children before and
        // after their parent, and a batch node with one tile. A change to one branch thus has to
        // leave the quads of the other as a fresh walk gives them.
        Tree() {
            root->setPosition(30, 20);
            root->addChild(group);
            group->setPosition(5, 5);
            group->setScale(1.5f);
            group->addChild(red);
            group->addChild(green, 2);
            green->setPosition(12, 3);
            // A negative order draws this child before its parent, red; one of the changes below
            // raises it to 1 and so swaps the two.
            red->addChild(behind, -1);
            behind->setPosition(-4, 6);
            root->addChild(batch);
            batch->addChild(tile);
            tile->setPosition(40, 40);
        }
        // How the renderer is asked to draw it.
        Affine toScreen;
        // When empty, no clip is pushed at all, which is a different state from a clip as large as
        // the screen.
        std::optional<Rect> clip;
        bool minified = false;
    };
    // Quarter copies of quarters.png, the whole texture at a quarter of its size.
    for (const char* name : {"whole", "other"}) {
        // The pixels stay blank because this test compares quads and texture pointers, not
        // colours. Two differently named copies are needed so that switching from one to the other
        // gives another texture.
        Image::createBlank(5, 5)->saveToFile(folder.path() + name + ".png");
        writeList(name + std::string(".plist"), entry("texture", name + std::string(".png")));
    }
    using Change = std::function<void(Tree&)>;
    // The change is made to a tree that has already been recorded and to a new one not yet drawn;
    // both must then give the same quads. It must therefore have the same effect whenever it is
    // run.
    struct Case {
        const char* name;
        Change change;
        Change setUp = nullptr;  // done to both trees first
    };
    const std::vector<Case> changes{
        {"moved", [](Tree& tree) { tree.green->setPosition(20, 1); }},
        {"scaled above", [](Tree& tree) { tree.group->setScaleX(0.5f); }},
        {"turned", [](Tree& tree) { tree.red->setRotation(30); }},
        {"skewed", [](Tree& tree) { tree.tile->setSkewX(10); }},
        {"anchored",
         [](Tree& tree) {
             tree.tile->setAnchorPoint({0, 1});
         }},
        {"hidden", [](Tree& tree) { tree.green->setVisible(false); }},
        {"group hidden", [](Tree& tree) { tree.group->setVisible(false); }},
        {"tinted",
         [](Tree& tree) {
             tree.red->setColor({255, 0, 0});
         }},
        {"faded through a parent",
         [](Tree& tree) {
             // The group draws nothing itself, so its opacity shows in the quads only once it is
             // passed down to the sprites.
             tree.group->setCascadeOpacityEnabled(true);
             tree.group->setOpacity(100);
         }},
        {"flipped", [](Tree& tree) { tree.red->setFlipX(true); }},
        {"blended", [](Tree& tree) { tree.tile->setBlend(Blend::additive()); }},
        {"new picture",
         [](Tree& tree) { tree.green->setDisplayFrame(SpriteFrameCache::shared()->requireFrame("red.png")); }},
        {"child added", [](Tree& tree) { tree.batch->addChild(Sprite::createWithSpriteFrameName("red.png")); }},
        {"child removed", [](Tree& tree) { tree.red->removeFromParent(); }},
        {"reordered", [](Tree& tree) { tree.green->setZOrder(-3); }},
        {"arrival written", [](Tree& tree) { tree.batch->setOrderOfArrival(1); }},
        {"drawn behind its parent", [](Tree& tree) { tree.behind->setZOrder(1); }},
        {"something not plain added",
         [](Tree& tree) {
             // Turns a subtree made wholly of plain nodes into a mixed one after it has been
             // recorded.
             tree.group->addChild(LayerColor::create(kBlue, {4, 4}));
         }},
        {"root moved", [](Tree& tree) { tree.root->setPosition(31, 20); }},
        {"root tinted, and its tint passed down",
         [](Tree& tree) {
             // The tint has to travel two levels, root to batch to tile, so the change is made far
             // above the quad that it alters.
             tree.root->setColor({0, 255, 255});
         },
         [](Tree& tree) {
             // Both links are switched on before the first frame, so that the tint itself is the
             // only thing that changes after the recording.
             tree.root->setCascadeColorEnabled(true);
             tree.batch->setCascadeColorEnabled(true);
         }},
        {"root's child taken away", [](Tree& tree) { tree.root->removeChild(tree.batch); }},
        {"root's own drawing",
         [](Tree& tree) {
             // On a plain root the cast gives null and nothing happens, which is why the loop
             // below leaves this case out for such a root.
             if (auto* root = dynamic_cast<DrawsItselfToo*>(tree.root)) root->ink = kRed;
         }},
        // What the subtree is drawn into.
        {"moved on the screen",
         [](Tree& tree) {
             tree.toScreen = Affine::translation({0.5f, -3});
         }},
        {"clipped",
         [](Tree& tree) {
             // The tile's middle is at 70,60 and the clip ends at x 60. The clip is also part of
             // what is compared for each batch, so the result differs even for quads that lie
             // wholly inside.
             tree.clip = Rect{0, 0, 60, 100};
         }},
        {"minified", [](Tree& tree) { tree.minified = true; },
         [](Tree&) { TextureCache::shared()->setQuarterCopy("quarters.png", "whole.plist"); }},
        {"its quarter copy set anew",
         [](Tree&) { TextureCache::shared()->setQuarterCopy("quarters.png", "other.plist"); },
         [](Tree& tree) {
             // The copy belongs to the shared cache and not to the tree, so the second tree's
             // set-up must put back the first copy before the change replaces it again.
             TextureCache::shared()->setQuarterCopy("quarters.png", "whole.plist");
             tree.minified = true;
         }},
    };
    // Records one frame without a GPU. The renderer is new each time, so anything carried from one
    // frame to the next is kept by the nodes and not by the renderer.
    const auto quadsOf = [](Tree& tree) {
        Renderer renderer;
        renderer.begin({100, 100});
        renderer.setMinified(tree.minified);
        // The empty transform leaves the clip in screen units. It is not popped, because the
        // renderer ends with this call.
        if (tree.clip) renderer.pushClip(*tree.clip, {});
        tree.root->visit(renderer, tree.toScreen);
        // Batches are flattened into tuples, which compare and print by themselves. Textures are
        // compared by address, so the same picture from another texture counts as a difference.
        std::vector<std::tuple<Texture*, Blend, std::optional<Rect>, std::size_t, std::size_t>> batches;
        for (const DrawList::Batch& batch : renderer.getDrawList().batches) {
            batches.emplace_back(batch.texture.get(), batch.blend, batch.clip, batch.firstQuad, batch.quadCount);
        }
        // The quads are copied here, before the renderer that holds them is destroyed.
        return std::pair(renderer.getDrawList().quads, batches);
    };
    for (const bool drawsItself : {false, true}) {
        rootDrawsItself = drawsItself;
        for (const auto& [name, change, setUp] : changes) {
            // Without this skip the drawing would stay the same and the check that every change
            // shows would fail.
            if (!drawsItself && name == std::string_view("root's own drawing")) continue;
            SCOPED_TRACE(std::string(name) + (drawsItself ? ", under a root that draws itself" : ""));
            Tree still;
            if (setUp) setUp(still);
            // This first call walks the tree. The three frames after it may walk or replay but
            // must give the same quads, and the check on the root makes sure that a replay has
            // really begun before the change is made.
            const auto before = quadsOf(still);
            for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(quadsOf(still), before);
            EXPECT_TRUE(still.root->isReplaying());
            change(still);
            // Built and changed before it is ever drawn, so its first frame cannot come from a
            // recording and serves as the reference.
            Tree fresh;
            if (setUp) setUp(fresh);
            change(fresh);
            const auto after = quadsOf(fresh);
            // Guards the test itself: a change that altered nothing would let a stale replay pass.
            EXPECT_NE(after, before);
            // Several frames, since a tree may be walked properly right after the change, record
            // that wrongly, and go astray when the recording is next replayed.
            for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(quadsOf(still), after);
        }
    }
}

TEST_F(Drawing, ATrimmedFrameKeepsItsSizeAndShowsNothingOfItsNeighbours) {
    // Eight numbers instead of four: the first rectangle gives the full 20 x 20 picture, the
    // second the 10 x 10 part at 10,0 that is drawn. The rest of the area stays empty, although
    // the sheet has red, blue and white there.
    writeList("trimmed.plist", entry("texture", "quarters.png") + "<key>frames</key><dict>" +
                                   entry("corner.png", "0,0,20,20,10,0,10,10") + "</dict>");
    frames.addSpriteFramesWithFile("trimmed.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("corner.png");
    sprite->setPosition(10, 10);
    EXPECT_THAT(drawn(*sprite), ElementsAre(kBlack, kGreen, kBlack, kBlack));
    // The mirroring is about the middle of the full 20 x 20, not of the trimmed part, so green
    // moves from the upper right to the lower left.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_THAT(drawn(*sprite), ElementsAre(kBlack, kBlack, kGreen, kBlack));
}

TEST_F(Drawing, APictureThatIsCutShortIsNamedAndShowsNothing) {
    const support::ProblemLog problems;
    // Sixty bytes keep the 8 of the signature and the 25 of the header chunk, so the size is still
    // known and a sprite can be made. The pixel data lacks its end, which comes to light when it
    // is decoded.
    files::write(folder.path() + "quarters.png", files::read("quarters.png")->substr(0, 60));
    EXPECT_THAT(drawn(*quarters()), testing::Each(kBlack));
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("quarters.png is damaged")));
}

TEST_F(Drawing, TexturesShadersAndRenderTexturesOutliveALostContext) {
    Sprite* image = quarters();
    image->setBlend(Blend::masked());
    // No sources are set on this shader, and the picture is still expected in its usual colours.
    image->setShader(make<Shader>());
    RenderTexture* cutOut = RenderTexture::create({20, 20});
    cutOut->setPosition(10, 10);
    // The white layer covers the left half and must be painted first: the masked picture painted
    // over it stays only where something is already there, which leaves red and blue.
    cutOut->paint(*LayerColor::create(kWhite, {10, 20}));
    cutOut->paint(*image);

    EXPECT_THAT(drawn(*cutOut), ElementsAre(kRed, kBlack, kBlue, kBlack));
    // Nothing is painted again by the test, so the cut-out has to get its contents back on the new
    // context by itself.
    canvas.loseContext();
    EXPECT_THAT(drawn(*cutOut), ElementsAre(kRed, kBlack, kBlue, kBlack));
}

// Its first upload takes the pixels decoded on another thread; a new context reads the file again.
TEST_F(Drawing, APictureDecodedAheadShowsAsOneReadWhenDrawnAndAfterALostContext) {
    TextureCache& textures = *TextureCache::shared();
    // The setting is on the shared cache, so it is on just while the picture is requested and its
    // sprite made, and off again before drawing.
    textures.setDecodesAhead(true);
    textures.addImageAsync("quarters.png");
    Sprite* ahead = quarters();
    textures.setDecodesAhead(false);
    EXPECT_THAT(drawn(*ahead), ElementsAre(kRed, kGreen, kBlue, kWhite));
    const std::span<const std::uint8_t> pixels = canvas.image().getPixels();
    // A copy, because the span looks into the canvas's own image and the canvas is drawn on again
    // before the comparison.
    const std::vector<std::uint8_t> first(pixels.begin(), pixels.end());
    canvas.loseContext();
    EXPECT_THAT(canvas.draw(*ahead, {20, 20}).image().getPixels(), testing::ElementsAreArray(first));
}

// A sheet's picture on another page is drawn from that page's texture, which is read when one of its pictures is first
// drawn, once, and again on a new context.
TEST_F(Drawing, APageOfASheetIsReadWhenItsPictureIsFirstDrawnAndAgainAfterALostContext) {
    // Writes the same file in another colour each time, so the colour on the screen tells at which
    // moment the page was read.
    const auto paint = [this](Color4 color) {
        const RefPtr<Image> page = Image::createBlank(20, 20);
        for (int i = 0; i < 400; ++i) {
            std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(color), &page->getPixels()[i * 4]);
        }
        page->saveToFile(folder.path() + "page2.png");
    };
    paint(kWhite);
    // Both frames have the same rectangle, and what sets them apart is the page list: later.png is
    // looked up there and gets page2.png, while red.png is not listed and stays on the sheet's own
    // texture.
    writeList("paged.plist", entry("texture", "quarters.png") + "<key>frames</key><dict>" +
                                 entry("red.png", "0,0,10,10") + entry("later.png", "0,0,10,10") + "</dict>" +
                                 "<key>pages</key><dict>" + entry("later.png", "page2.png") + "</dict>");
    ASSERT_TRUE(frames.addSpriteFramesWithFile("paged.plist"));
    Node* both = Node::create();
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    Sprite* later = Sprite::createWithSpriteFrameName("later.png");
    red->setPosition(5, 5);
    later->setPosition(15, 5);
    both->addChild(red);
    both->addChild(later);
    // Hidden, it is not drawn in the first frame, and the page is still white on disk then. Seeing
    // white further down would mean it had been read too early.
    later->setVisible(false);
    EXPECT_EQ(canvas.draw(*both, {20, 10}).colorAt({5, 5}), kRed);

    paint(kGreen);
    later->setVisible(true);
    canvas.draw(*both, {20, 10});
    EXPECT_EQ(canvas.colorAt({5, 5}), kRed);
    EXPECT_EQ(canvas.colorAt({15, 5}), kGreen) << "the page was read before anything on it was drawn";
    // Two sprites next to each other but from two textures, hence two calls.
    EXPECT_EQ(canvas.drawCalls(), 2);

    // The file is blue from here on, yet green must stay until the context is lost, when the
    // texture has to be filled from the file again.
    paint(kBlue);
    EXPECT_EQ(canvas.draw(*both, {20, 10}).colorAt({15, 5}), kGreen) << "the page was read again";
    canvas.loseContext();
    EXPECT_EQ(canvas.draw(*both, {20, 10}).colorAt({15, 5}), kBlue);
}

// Minified, a picture with a quarter copy is read from it, the copy's pixels standing each for four by four of the
// picture's, the quad as it was: a sprite, a turned one, and a repeated texture whose copy is the whole of it. A
// picture without a copy, or drawn while not minified, is read from its sheet.
TEST_F(Drawing, WhatIsDrawnMinifiedReadsThePicturesQuarterCopy) {
    constexpr Color4 kYellow{255, 255, 0};
    // Of green.png (10 x 10 at 10,0), the copy at 4,1 is 3 x 3, its left column and top row blue, the rest yellow;
    // a filtered read takes the repeated edge round it.
    const RefPtr<Image> small = Image::createBlank(8, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The copy covers columns 4 to 6 and rows 1 to 3. Column 4 and row 1 are blue, which
            // leaves yellow for columns 5 and 6 of rows 2 and 3. Columns 0 to 2 are black and
            // serve further down as a place that is clearly another one.
            const Color4 color = x < 3 ? kBlack : x <= 4 || y <= 1 ? kBlue : kYellow;
            std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(color), &small->getPixels()[(y * 8 + x) * 4]);
        }
    }
    small->saveToFile(folder.path() + "small.png");
    // A place is keyed by the picture's rectangle in the sheet and gives its rectangle in the
    // copy. Ten pixels at a quarter are 2.5, so the copy takes up 3. Red's rectangle is not
    // listed.
    writeList("small.plist",
              entry("texture", "small.png") + "<key>places</key><dict>" + entry("10,0,10,10", "4,1,3,3") + "</dict>");
    const RefPtr<Image> whole = Image::createBlank(5, 5);
    for (int i = 0; i < 25; ++i)
        std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(kYellow), &whole->getPixels()[i * 4]);
    whole->saveToFile(folder.path() + "whole.png");
    writeList("whole.plist", entry("texture", "whole.png"));

    frames.addSpriteFramesWithFile("sheet.plist");
    TextureCache& textures = *TextureCache::shared();
    textures.setQuarterCopy("quarters.png", "small.plist");
    textures.addImage("quarters.png")->setFilter(Texture::Filter::Nearest);
    struct Minified : Node {
        void visit(Renderer& renderer, const Affine& parentToScreen) override {
            // Setting the flag returns the earlier value, which is put back after the children, so
            // siblings drawn later are not minified by accident.
            const bool before = renderer.setMinified(true);
            Node::visit(renderer, parentToScreen);
            renderer.setMinified(before);
        }
    };
    Sprite* green = Sprite::createWithSpriteFrameName("green.png");
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    green->setScale(2);
    green->setPosition(10, 10);
    red->setPosition(30, 5);
    Node* minified = make<Minified>();
    minified->addChild(green);
    minified->addChild(red);
    // Reads one pixel in from each corner of the doubled green sprite, which covers 0 to 20 both
    // ways, and then the middle of the red one.
    const auto corners = [&] {
        canvas.draw(*minified, {40, 20});
        return std::array{canvas.colorAt({1, 19}), canvas.colorAt({19, 19}), canvas.colorAt({1, 1}),
                          canvas.colorAt({19, 1}), canvas.colorAt({30, 5})};
    };
    EXPECT_THAT(corners(), ElementsAre(kBlue, kBlue, kBlue, kYellow, kRed));
    green->setRotation(90);
    // Turned clockwise, the yellow corner goes from lower right to lower left.
    EXPECT_THAT(corners(), ElementsAre(kBlue, kBlue, kYellow, kBlue, kRed)) << "turned";
    green->setRotation(0);
    // Keeps the sprite alive once its parent lets go of it, as it is drawn by itself right after.
    const RefPtr<Sprite> kept(green);
    green->removeFromParent();
    canvas.draw(*green, {40, 20});
    EXPECT_EQ(canvas.colorAt({19, 1}), kGreen) << "not minified";

    // A picture's place in the copy is again from frame to frame, by the sprite as by a still subtree's replay: a new
    // picture, or a copy read anew, is looked up again.
    writeList("moved.plist",
              entry("texture", "small.png") + "<key>places</key><dict>" + entry("10,0,10,10", "0,1,3,3") + "</dict>");
    Sprite* again = Sprite::createWithSpriteFrameName("green.png");
    again->setScale(2);
    again->setPosition(10, 10);
    // A plain node between the minifying one and the sprite, so that there is a subtree that can
    // be recorded and replayed.
    Node* still = Node::create();
    still->addChild(again);
    minified->addChild(still);
    // Takes the lower right corner over four frames, enough for the subtree to start replaying.
    // The check accepts the second round too, where the sprite hangs directly under the minifying
    // node.
    const auto lowerRight = [&] {
        std::vector<Color4> seen;
        for (int frame = 0; frame < 4; ++frame) seen.push_back(corners()[3]);
        EXPECT_TRUE(still->isReplaying() || again->getParent() == minified);
        return seen;
    };
    for (const bool replayed : {true, false}) {
        SCOPED_TRACE(replayed ? "replayed" : "walked");
        // For the second round the sprite leaves the recorded subtree, so its own remembered place
        // is put to the test instead.
        if (!replayed) {
            again->removeFromParent();
            minified->addChild(again);
        }
        EXPECT_THAT(lowerRight(), Each(kYellow));
        again->setDisplayFrame(frames.requireFrame("red.png"));
        EXPECT_THAT(lowerRight(), Each(kRed)) << "red has no copy";
        again->setDisplayFrame(frames.requireFrame("green.png"));
        EXPECT_THAT(lowerRight(), Each(kYellow));
        // The new list uses the same small picture but puts green at 0,1, in the black columns.
        // Nothing on the sprite has changed, so a place remembered from before would still show
        // yellow.
        textures.setQuarterCopy("quarters.png", "moved.plist");
        EXPECT_THAT(lowerRight(), Each(kBlack)) << "the copy read anew";
        // Puts the first list back, which the second round counts on when it starts by expecting
        // yellow.
        textures.setQuarterCopy("quarters.png", "small.plist");
        EXPECT_THAT(lowerRight(), Each(kYellow));
    }
    again->removeFromParent();

    const RefPtr<Image> ground = Image::createBlank(20, 20);
    ground->saveToFile(folder.path() + "ground.png");
    // The rectangle is twice as wide as the 20 x 20 picture, so the texture coordinates run past
    // its edge and need the repeating wrap set below.
    Sprite* tiles = Sprite::createWithTexture(textures.addImage("ground.png"), {0, 0, 40, 20});
    tiles->getTexture()->setWrap(Texture::Wrap::Repeat);
    textures.setQuarterCopy("ground.png", "whole.plist");
    tiles->setAnchorPoint({0, 0});
    minified->addChild(tiles);
    // The point 35,15 is in the second repeat and above the red sprite. The ground picture is
    // blank, so yellow can come only from the copy.
    EXPECT_EQ(canvas.draw(*minified, {40, 20}).colorAt({35, 15}), kYellow) << "the whole copy, repeated";
    canvas.loseContext();
    EXPECT_EQ(canvas.draw(*minified, {40, 20}).colorAt({35, 15}), kYellow);
}

// In its first frames on the screen, the engine draws each program once so that the driver compiles it ahead, and
// then lets the compiler go: a program made after that still compiles.
TEST_F(Drawing, TheFramesThatWarmUpTheProgramsShowWhatTheyShowAloneAndALaterProgramStillDraws) {
    // No node of the scene uses this program, so drawing it for warming up must leave no trace in
    // the picture.
    ShaderCache::shared()->addShader(make<Shader>(), "another", true);
    Node* scene = LayerColor::create(kBlue, {20, 20});
    Sprite* sprite = quarters();
    scene->addChild(sprite);
    // A reference into the canvas, so the canvas must not be drawn on again before the comparison
    // below is over.
    const Image& alone = canvas.draw(*scene, {20, 20}).image();

    Renderer renderer;
    renderer.begin({20, 20});
    scene->visit(renderer, {});
    // A Gpu of its own, so that its very first frames are the ones compared. It gets the same
    // recorded list ten times, which shows up anything the warming adds to a frame.
    Gpu gpu;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it; the texture then becomes the target
    // for drawing and reading back.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 20, 20, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    for (int frame = 0; frame < 10; ++frame) {
        gpu.draw(renderer.getDrawList(), {0, 0, 20, 20});
        std::vector<Color4> pixels(400);
        glReadPixels(0, 0, 20, 20, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int y = 0; y < 20; ++y) {
            // GL returns the bottom row first and the image has its top row first: y = 0 is
            // compared with row 19. The assertion stops at the first wrong pixel instead of
            // reporting up to 400.
            for (int x = 0; x < 20; ++x) ASSERT_EQ(pixels[((19 - y) * 20) + x], alone.getPixel(x, y)) << frame;
        }
    }

    Shader* later = make<Shader>();
    // Paints yellow whatever the picture holds, so the result shows that this very program was
    // compiled and used.
    later->setSources(Shader::kStandardVertexSource,
                      "precision mediump float;\nvoid main() { gl_FragColor = vec4(1.0, 1.0, 0.0, 1.0); }");
    sprite->setShader(later);
    // The list recorded earlier was made before the shader was set, so the scene is visited anew.
    renderer.begin({20, 20});
    scene->visit(renderer, {});
    gpu.draw(renderer.getDrawList(), {0, 0, 20, 20});
    Color4 middle;
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &middle);
    EXPECT_EQ(middle, (Color4{255, 255, 0}));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

TEST_F(Drawing, ClipsNestAndFollowScaledParents) {
    struct Clipped : Node {
        void draw(Renderer& renderer, const Affine& toScreen) override {
            // In the node's units the first clip keeps y 5 to 10 and the second x 5 to 10.
            // Together they leave 5 to 10 both ways, which the scale of 2 makes the upper right
            // quarter of the canvas.
            renderer.pushClip({0, 5, 10, 5}, toScreen);
            renderer.pushClip({5, 0, 5, 10}, toScreen);
            renderer.fillRect({0, 0, 10, 10}, toScreen, kGreen);
            renderer.popClip();
            renderer.popClip();
            // Drawn after both clips are popped. It lies at y 5 on the canvas, outside either
            // clip, so it would be missing if one were still in force.
            renderer.drawLine({0, 2.5f}, {5, 2.5f}, toScreen, kBlue, 4);
        }
    };
    Node* node = make<Clipped>();
    node->setScale(2);
    EXPECT_THAT(drawn(*node), ElementsAre(kBlack, kGreen, kBlue, kBlack));
}

TEST_F(Drawing, ANineSliceKeepsItsBorders) {
    NineSliceSprite* panel = NineSliceSprite::create("quarters.png");
    // The 12 pixels kept at the left and top reach past the red quarter, which is 10 wide. The
    // stretched middle comes from columns and rows 12 to 18, which lie wholly in the white one.
    panel->setInsets({.left = 12, .top = 12, .right = 2, .bottom = 2});
    panel->setContentSize({100, 100});
    panel->setPosition(50, 50);
    EXPECT_THAT(drawn(*panel, 100), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // This point is 14 from the left and top, just inside the stretched middle, hence white. If
    // the picture were simply scaled by 5, it would fall on source pixel 2 and be red.
    EXPECT_EQ(canvas.colorAt({14, 86}), kWhite);
}

TEST_F(Drawing, ABarFillsAndFramesFollowOneAnother) {
    frames.addSpriteFramesWithFile("sheet.plist");
    const RefPtr<ProgressTimer> bar = ProgressTimer::create(quarters());
    bar->setPosition(10, 10);
    bar->runAction(act::progressTo(1, 100));
    const RefPtr<Sprite> lamp = Sprite::create();
    // Each frame lasts 0.6 seconds, so red still stands after 0.5 and green has come by 1.5.
    lamp->runAction(act::animate({frames.requireFrame("red.png"), frames.requireFrame("green.png")}, 0.6f));
    bar->addChild(lamp);
    // The bar is in no running scene, so the test itself has it enter, which sets its actions and
    // those of its child going.
    bar->onEnter();
    // Hidden, the lamp does not cover the bar in the samples, yet its animation must go on.
    lamp->setVisible(false);

    Scheduler::shared()->update(0.5f);
    // Half of the one-second action has passed, so the left half is filled. The next update goes
    // past the end, and the bar must stop at 100.
    EXPECT_THAT(drawn(*bar), ElementsAre(kRed, kBlack, kBlue, kBlack));
    EXPECT_EQ(lamp->getDisplayFrame(), frames.requireFrame("red.png"));
    Scheduler::shared()->update(1);
    EXPECT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(lamp->getDisplayFrame(), frames.requireFrame("green.png"));
}

TEST_F(Drawing, ParticlesFlyDieAndTakeTheirEmitterAway) {
    // A burst of three at once. Equal speed and angle keep the three on top of one another, and a
    // size of 20 makes them cover the canvas when they stand in its middle.
    writeList("spark.plist", entry("picture", "quarters.png") + entry("burst", "3") + entry("duration", "0") +
                                 entry("life", "1..1.5") + entry("angle", "0") + entry("speed", "20") +
                                 entry("startSize", "20") + entry("endSize", "20") +
                                 entry("endColor", "255,255,255,255"));
    const RefPtr<Node> stage = Node::create();
    stage->onEnter();
    ParticleSystem* sparks = ParticleSystem::create("spark.plist");
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPosition(0, 10);
    stage->addChild(sparks);

    for (int i = 0; i < 2; ++i) Scheduler::shared()->update(0.5f);
    // The particles have flown 20 * 0.5 = 10 to the middle at 10,10. Moving the emitter now must
    // not drag along those already in flight.
    sparks->setPosition(300, 300);
    EXPECT_EQ(sparks->getParticleCount(), 3u);
    EXPECT_THAT(drawn(*stage), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // The longest life is 1.5 seconds, so by now the last one is dead, and the emitter, told to
    // remove itself, leaves the stage empty.
    Scheduler::shared()->update(1);
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

TEST_F(Drawing, APackedPictureIsRead) {
    const std::string png = *files::read("quarters.png");
    // compressBound gives the most that the packed data can take. The call to compress then writes
    // the true length into size, which cuts off the unused tail.
    std::string packed(compressBound(png.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(png.data()), png.size());
    // The file holds a bare zlib stream with a PNG inside, despite its name, so the loader must go
    // by the contents.
    files::write(folder.path() + "packed.pvr.ccz", packed.substr(0, size));

    Sprite* sprite = Sprite::create("packed.pvr.ccz");
    sprite->setPosition(10, 10);
    EXPECT_THAT(drawn(*sprite), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

// A PNG of straight RGB or RGBA, its rows filtered one way.
std::string encodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels, int filter) {
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over its output piece by piece, and each piece is appended to the string passed
    // as the stream pointer. The string must outlive the writing.
    png_set_write_fn(
        png, &encoded,
        [](png_structp to, png_bytep bytes, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A single filter forces it on the rows, while PNG_ALL_FILTERS lets libpng choose row by row,
    // which mixes them in one picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_write_info(png, info);
    // Rows are packed without padding, so a row starts width * channels bytes after the one
    // before. The cast makes the product a size_t rather than an int.
    for (int y = 0; y < height; ++y) png_write_row(png, &pixels[static_cast<std::size_t>(y) * width * channels]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

TEST_F(Drawing, PicturesDecodeToPremultipliedPixelsWhateverTheirRowsFilter) {
    constexpr int kWidth = 37;
    constexpr int kHeight = 23;
    for (const int channels : {3, 4}) {
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint8_t> expected;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            // Runs of clear and of opaque pixels, whose colours still count, between pixels of every alpha.
            const int run = i / 9 % 3;
            // Pixels 0 to 8 are clear, 9 to 17 opaque and 18 to 26 take their index as alpha, and
            // so on in turn. Without an alpha channel they are all opaque.
            const int alpha = channels == 3 || run == 1 ? 255 : run == 0 ? 0 : i % 256;
            const std::array<int, 4> straight{i * 7 % 256, i * 13 / 3 % 256, (i * i) % 251, alpha};
            for (int channel = 0; channel < channels; ++channel) pixels.push_back(straight[channel]);
            for (int channel = 0; channel < 4; ++channel) {
                // The division rounds down. Pixel 20 has alpha 20 and red 140, so 140 * 20 / 255
                // gives 10. A decoder that rounds to nearest would give 11 and fail.
                expected.push_back(channel == 3 ? straight[3] : straight[channel] * straight[3] / 255);
            }
        }
        for (const int filter :
             {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
            SCOPED_TRACE(testing::Message() << channels << " channels, filter " << filter);
            RefPtr<Image> image = makeRef<Image>();
            ASSERT_TRUE(image->initWithImageData(encodePng(kWidth, kHeight, channels, pixels, filter)));
            EXPECT_EQ(std::vector(image->getPixels().begin(), image->getPixels().end()), expected);
        }
    }
    std::string cut = encodePng(kWidth, kHeight, 4, std::vector<std::uint8_t>(kWidth * kHeight * 4, 9), PNG_FILTER_UP);
    // The file ends with 12 bytes of end chunk and 4 of checksum, so the 30th byte from the end is
    // still picture data. Loading must fail rather than give a partly wrong picture.
    cut[cut.size() - 30] ^= 0x55;  // in the compressed rows
    EXPECT_FALSE(makeRef<Image>()->initWithImageData(cut));
}

TEST_F(Drawing, BadFilesGiveNoneAndAreNamed) {
    const support::ProblemLog problems;
    // Just the eight signature bytes, so the file passes for a PNG at first sight but has no
    // header to take a size from.
    files::write(folder.path() + "junk.png", "\x89PNG\r\n\x1a\n");
    writeList("odd.plist", entry("picture", "quarters.png") + entry("life", "long"));

    EXPECT_FALSE(Sprite::create("absent.png"));
    // Asked for a second time, the missing file must give null again but is named once: five
    // failures leave four lines in the log.
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_FALSE(Sprite::create("junk.png"));
    EXPECT_FALSE(ParticleSystem::create("odd.plist"));
    // The same list fails for another reason here, as it has no frames, so it is named a second
    // time.
    EXPECT_FALSE(frames.addSpriteFramesWithFile("odd.plist"));
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("absent.png is missing"), HasSubstr("junk.png is damaged"),
                                              HasSubstr("life"), HasSubstr("odd.plist has no frames")));
}

TEST_F(Drawing, UnusedFramesAndTexturesAreDroppedAndComeBack) {
    // The order matters: draining lets go of temporary references, dropping frames then frees the
    // textures they hold, and the textures are looked at last.
    const auto dropUnused = [this] {
        pool::drain();
        frames.removeUnusedSpriteFrames();
        TextureCache::shared()->removeUnusedTextures();
    };
    frames.addSpriteFramesWithFile("sheet.plist");
    // Held by a counted pointer so that the sprite, and with it the texture, survives the
    // draining.
    RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("red.png");
    dropUnused();
    EXPECT_FALSE(frames.spriteFrameByName("green.png"));

    frames.addSpriteFramesWithFile("sheet.plist");
    // The sheet is loaded again while the sprite still uses its texture, so the frames must take
    // that texture and not load a second one.
    EXPECT_EQ(frames.requireFrame("green.png")->getTexture(), shown->getTexture());
    shown.reset();
    dropUnused();
    EXPECT_FALSE(TextureCache::shared()->textureForKey("quarters.png"));
}

// The layer gets no size of its own here, and the caller has to hand the scene on to the director.
Scene* sceneOf(Color4 color) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    return scene;
}

TEST_F(Drawing, TheOldSceneFadesDownOverTheNewOne) {
    GLView::shared()->setFrameSize({20, 100});
    Director& director = *Director::shared();
    director.runWithScene(sceneOf(kRed));
    director.step();
    // A weak pointer, so that watching the old scene does not keep it alive.
    const WeakPtr<Scene> old = director.getRunningScene();

    Scene* next = sceneOf(kBlue);
    director.replaceScene(next, 0.2f);
    // The replacement waits for the next step. That step makes the new scene run and frees the old
    // one, although its picture is still on the screen during the fade.
    EXPECT_FALSE(next->isRunning());
    director.step();
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old);

    // At thirty frames a second, 0.2 seconds are six frames. After three the upper part already
    // shows the new scene and the lower part still the old; three more finish it.
    for (int i = 0; i < 3; ++i) director.step();
    EXPECT_EQ(canvas.drawScreen().colorAt({10, 95}), kBlue);
    EXPECT_EQ(canvas.colorAt({10, 5}), kRed);
    for (int i = 0; i < 3; ++i) director.step();
    EXPECT_FALSE(director.isInTransition());
}

TEST(Frames, ThirtyASecondWhateverTheDisplayDoes) {
    Director& director = *Director::shared();
    for (const int refreshRate : {144, 60, 20}) {
        const unsigned before = director.getTotalFrames();
        // Adds up to one second in steps of the display. At 144 several steps pass without a
        // frame, while at 20 a step of 50 ms is worth one and a half, so some steps have to run
        // two.
        for (int i = 0; i < refreshRate; ++i) director.advance(1.0 / refreshRate);
        EXPECT_EQ(director.getTotalFrames() - before, 30u) << refreshRate;
    }
    director.advance(60);
    // Three seconds gave 90 frames, and a stall of a whole minute adds just 5. The total is
    // absolute, so it counts on the director having started at zero.
    EXPECT_EQ(director.getTotalFrames(), 95u) << "a stall is not made up for";
}

TEST(Frames, TheDesignAreaIsCentredInTheFrame) {
    GLView& view = *GLView::shared();
    view.setFrameSize({1000, 400});
    view.setDesignResolutionSize({400, 200});
    // The smaller of 1000 / 400 = 2.5 and 400 / 200 = 2 is the scale, which gives 800 x 400 and
    // leaves (1000 - 800) / 2 = 100 on either side.
    EXPECT_EQ(view.getViewport(), Rect(100, 0, 800, 400));
    // The frame counts y from the top and the scene from the bottom, so the area's upper left
    // corner becomes 0,200.
    EXPECT_EQ(view.convertToScene({100, 0}), Point(0, 200));
}

}  // namespace
