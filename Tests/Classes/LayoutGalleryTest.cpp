/*
 * Reads each .ccbi layout in the content folder, and fails when one yields no node or when the
 * problem log holds a line at the end. The English texts are loaded before the loop. With LAYOUT
 * set, each chosen layout is also centred on a page of the design size, shaded at top and bottom
 * and saved, and what save returns is printed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>

#include "Core/Files.h"
#include "Ext/LayoutLoading.h"
#include "Scene/LayerColor.h"
#include "Support/Canvas.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"

namespace {

using namespace Tolvane;

constexpr Size kDesignSize{1024, 768};

void nameEmptyLabels(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    // An empty label shows the first of its names, so that its place can be seen in the picture.
    if (label && label->getString().empty() && !label->getNames().empty()) label->setString(label->getNames().front());
    for (Node* child : node->getChildren()) nameEmptyLabels(child);
}

// Shades what a 16:9 window cuts off.
void addCropMarks(Node* page) {
    // Two bands of 96 leave 768 - 192 = 576, and 1024 by 576 is 16:9; the second starts at 768 -
    // 96 = 672.
    for (float y : {0, 672}) {
        LayerColor* band = LayerColor::create({0, 0, 0, 70}, {kDesignSize.width, 96});
        band->setPositionY(y);
        page->addChild(band);
    }
}

std::string drawPreview(support::Canvas& canvas, Node* layout, const std::string& name) {
    nameEmptyLabels(layout);
    // A cell or a crop goes to the middle; a dialog is there already.
    layout->setPosition(layout->getPosition() + kDesignSize.center() - layout->getContentSize().center());
    Node* page = Node::create();
    page->addChild(layout);
    addCropMarks(page);
    return canvas.draw(*page, kDesignSize, {120, 170, 80, 255}).save("layout-" + name);
}

// With LAYOUT set, as scripts/preview does, it also draws those whose names contain that text.
TEST(LayoutGallery, EveryLayoutReads) {
    files::setSearchPaths({support::contentFolder()});
    QVLocalization::shared()->readLocalizationXML("text_en.xml");
    const char* wanted = std::getenv("LAYOUT");
    support::ProblemLog problems;
    support::Canvas canvas;

    for (const auto& entry : std::filesystem::directory_iterator(support::contentFolder())) {
        const std::string file = entry.path().filename();
        if (!file.ends_with(".ccbi") || (wanted && file.find(wanted) == std::string::npos)) continue;
        Node* layout = readCCBFile(file, Node::create());
        // Ends the test at the first layout that gives no node, so the later ones go unread in
        // that run.
        ASSERT_TRUE(layout) << file;
        if (wanted) std::cout << drawPreview(canvas, layout, entry.path().stem()) << '\n';
    }
    EXPECT_THAT(problems.lines(), testing::IsEmpty());
}

}  // namespace
