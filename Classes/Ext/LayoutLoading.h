#pragma once

#include "Layout/LayoutReader.h"
#include "Prelude.h"

// Reading the game's layout files. A missing or malformed file gives none and a log line.
namespace Tolvane {

inline constexpr float kBackdropFadeSeconds = 0.2f;

// The engine's loaders, with the game's own for pictures and buttons and one for <QVUrlSprite>.
NodeLoaderLibrary* getSharedLoaderLibrary();

// Reads the file's cached bytes for the window's size, with the texts of the current language.
Layout readLayout(std::string_view file, Ref* owner, const NodeLoaderLibrary& library);
// A layout whose timelines the caller plays.
Layout readCropAnimation(std::string_view file, Ref* owner);
// A layout of the interface, in which near-white labels get a dark stroke. None without an owner.
Node* readCCBFile(std::string_view file, Ref* owner);

// Reads the layout and adds it to the parent, if there is one; with `backdrop`, inside one that fades in.
Node* loadLayoutFile(std::string_view file, Node* parent, Ref* owner, int tag = Node::kNoTag, int zOrder = 0,
                     bool backdrop = false);
// A black layer of the window's size with the content on it.
Node* createBackdrop(Node* content, std::uint8_t opacity);

}  // namespace Tolvane
