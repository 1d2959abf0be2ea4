#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Layout/LayoutBindings.h"
#include "Layout/NodeLoader.h"
#include "Layout/Timelines.h"

namespace engine {

// What a layout file became; both none when it could not be read.
struct Layout {
    Node* root = nullptr;
    Timelines* timelines = nullptr;  // lives as long as the root
};

// Builds the nodes of one layout file. The format is described in docs/layouts.md.
class LayoutReader {
public:
    using Translator = std::function<std::string(std::string_view key)>;

    // `translate` gives the text of a `key`; without it the key itself is shown.
    LayoutReader(const NodeLoaderLibrary& library, std::string_view fileName, Translator translate = {});

    // An owner that is a LayoutOwner gets its members and handlers bound. The root's shares ("50%") are of
    // `containerSize`. A malformed file is logged and binds nothing.
    Layout read(std::string_view bytes, Ref* owner, Size containerSize);

    // For loaders
    const std::string& fileName() const { return m_bindings.fileName(); }
    // The element's `text`, or the translation of its `key`.
    std::string readText(const LayoutElement& element) const;
    // The handler that the element's `on` names; empty when there is none.
    LayoutBindings::Action readAction(const LayoutElement& element) const;
    // Adds the sheet's frames to the frame cache, once for the file.
    void loadSheet(const std::string& sheet);

private:
    Node* readNode(const LayoutElement& element, Size parentSize);
    bool readChild(const LayoutElement& child, Node& parent, const NodeLoader& parentLoader);

    const NodeLoaderLibrary& m_library;
    Translator m_translate;
    LayoutBindings m_bindings;
    LayoutOwner* m_owner = nullptr;
    LayoutBindings::NamedNodes m_namedNodes;
    RefPtr<Timelines> m_timelines;
    std::vector<std::string> m_loadedSheets;
};

}  // namespace engine
