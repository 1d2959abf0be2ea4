#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Core/RefPtr.h"

namespace engine {

class LayoutReader;
class Node;
class SpriteFrame;
struct LayoutElement;

// Makes the nodes of one layout class. The reader then applies what all nodes share: place, scale, tag and so on.
class NodeLoader : public Ref {
public:
    virtual Node* createNode(const LayoutElement& element, LayoutReader& reader) = 0;
    // False when `size` means something other than the content size to this class.
    virtual bool takesSize() const { return true; }
    // The picture that a layout calls "frame.png" or "sheet.plist#frame.png"; none for the empty name.
    SpriteFrame* readFrame(std::string_view reference, LayoutReader& reader) const;

protected:
    // A picture named without a sheet: by default a frame that is already loaded, or the file of that name.
    virtual SpriteFrame* findPicture(const std::string& name) const;
};

// The loader of a class that has no attributes of its own.
template <class T>
class PlainLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement&, LayoutReader&) override { return make<T>(); }
};

// The loaders, by class name.
class NodeLoaderLibrary : public Ref {
public:
    // With the loaders of all the engine's classes.
    static NodeLoaderLibrary* createDefault();

    // Replaces the loader that the class had.
    void registerLoader(std::string_view className, NodeLoader* loader);
    NodeLoader* getLoader(std::string_view className) const;

private:
    std::map<std::string, RefPtr<NodeLoader>, std::less<>> m_loaders;
};

}  // namespace engine
