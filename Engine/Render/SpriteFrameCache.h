#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Shared.h"
#include "Render/SpriteFrame.h"

namespace engine {

// The frames of the loaded sprite sheets, by picture name. A sheet is a property list with `texture` (a file name)
// and `frames` (picture name -> "x,y,width,height"), and `pages` (picture name -> file name) for pictures that lie on
// another texture.
class SpriteFrameCache : public Shared<SpriteFrameCache> {
public:
    // Loads a sheet unless all its frames are still here. `textureFile` replaces the one that the sheet names.
    // False, and a log line, for a missing or malformed sheet.
    bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile = {});
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // None, silently, when no loaded sheet has that picture.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The same, but a missing picture is logged.
    SpriteFrame* requireFrame(const std::string& name) const;
    // The picture from a loaded sheet, or else the whole file of that name; none is logged.
    SpriteFrame* frameOrFile(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& sheetFile);
    void removeUnusedSpriteFrames();

private:
    bool isComplete(const std::string& sheetFile) const;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_frameNamesBySheet;
};

}  // namespace engine
