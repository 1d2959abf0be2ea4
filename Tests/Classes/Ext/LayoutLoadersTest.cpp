/*
 * Reads a handwritten layout and checks where each picture in it was taken from. `Owner` receives
 * the created nodes through its bindings, and the test then compares their textures and rectangles
 * with a frame fetched straight from the packed sheets.
 */
#include <gmock/gmock.h>

#include "Controller/QVTextureController.h"
#include "Ext/LayoutLoading.h"
#include "Ext/QVUrlSprite.h"
#include "Scene/NineSliceSprite.h"
#include "Support/GameDriver.h"

namespace Tolvane {
namespace {

struct Owner : Ref, LayoutOwner {
    // The names must match the `name` attributes in the layout text, because the reader fills the
    // members by them.
    void bind(LayoutBindings& layout) override {
        layout.member("packed", packed);
        layout.member("stretched", stretched);
        layout.member("loose", loose);
        layout.member("face", face);
    }

    RefPtr<Sprite> packed;
    RefPtr<NineSliceSprite> stretched;
    RefPtr<Sprite> loose;
    RefPtr<Sprite> face;
};

// The files the build makes name every picture with its sheet; a layout written by hand may leave the sheet out.
TEST(LayoutLoaders, APictureWithoutItsSheetComesFromThePackedSheetsOrElseFromItsOwnFile) {
    support::GameDriver game;
    // The game has to be prepared before the layout is read, since the pictures are looked up
    // while the nodes are created.
    game.prepare();
    const RefPtr<Owner> owner = makeRef<Owner>();
    LayoutReader reader(*getSharedLoaderLibrary(), "handmade.ccbi");
    const Layout layout = reader.read(R"(<layer size="200,200">
        <sprite name="packed" image="uiWindow.png"/>
        <nineSlice name="stretched" image="uiWindow.png" size="300,100"/>
        <sprite name="loose" image="Barn_1_SW.png"/>
        <QVUrlSprite name="face" image="uiWindow.png"/>
    </layer>)",
                                      owner.get(), {200, 200});
    ASSERT_TRUE(layout.root);

    SpriteFrame* window = QVTextureController::shared()->createSpriteFrameFromSheet("uiWindow.png");
    ASSERT_TRUE(window);
    ASSERT_TRUE(owner->packed && owner->stretched && owner->loose && owner->face);
    EXPECT_EQ(owner->packed->getTexture(), window->getTexture());
    // Pictures packed into one sheet share its texture, so only the rectangle proves that the
    // right one was found.
    EXPECT_EQ(owner->packed->getTextureRect(), window->getRect());
    ASSERT_TRUE(owner->stretched->getSpriteFrame());
    EXPECT_EQ(owner->stretched->getSpriteFrame()->getTexture(), window->getTexture());
    // The size comes from the layout and not from the picture, which is stretched to it.
    EXPECT_EQ(owner->stretched->getContentSize(), Size(300, 100));

    ASSERT_TRUE(owner->loose->getTexture());
    EXPECT_NE(owner->loose->getTexture(), window->getTexture());
    // A picture with a file of its own starts at the corner of its own texture.
    EXPECT_EQ(owner->loose->getTextureRect().origin, Point(0, 0));

    // A picture from the network starts from a default one.
    EXPECT_TRUE(dynamic_cast<QVUrlSprite*>(owner->face.get()));
    // The member is a plain `Sprite`, so the cast is what shows that the element's own class was
    // created.
    EXPECT_FALSE(dynamic_cast<QVUrlSprite*>(owner->face.get())->isUrlImageLoaded());
}

}  // namespace
}  // namespace Tolvane
