/*
 * Reads sprite sheets into one map of frames shared by all sheets, and notes which names each
 * sheet brought. That list lets a sheet be removed as a whole, and lets a repeated load return
 * early while its frames are all present. Lookups read the map alone, except frameOrFile, which
 * falls back on the texture cache.
 */
#include "Render/SpriteFrameCache.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Parse.h"
#include "Core/PropertyList.h"
#include "Render/TextureCache.h"

namespace engine {
namespace {

// One rectangle, and a second one for the ink if the picture is trimmed.
RefPtr<SpriteFrame> parseFrame(Texture* texture, std::string_view text) {
    const std::vector<std::string> numbers = splitText(text, ',');
    if (numbers.size() != 4 && numbers.size() != 8) return nullptr;
    const auto rectAt = [&](std::size_t at) {
        return Rect{toInt(numbers[at]), toInt(numbers[at + 1]), toInt(numbers[at + 2]), toInt(numbers[at + 3])};
    };
    // The last four numbers are the ink. With four numbers they are the rectangle itself, so
    // "0,0,64,32" is untrimmed; "0,0,64,32,8,4,40,20" has its ink at 8,4.
    return rectAt(0).isEmpty() ? nullptr : makeRef<SpriteFrame>(texture, rectAt(0), rectAt(numbers.size() - 4));
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile) {
    if (isComplete(sheetFile)) return true;
    const RefPtr<Dictionary> sheet = readPropertyList(sheetFile);
    if (!sheet) return false;
    if (!sheet->dictionary("frames")) {
        logProblem("Sheet {} has no frames", sheetFile);
        return false;
    }
    Texture* texture = TextureCache::shared()->addImage(textureFile.empty() ? sheet->text("texture") : textureFile);
    if (!texture) return false;

    // A picture on another page of the sheet names that page's texture.
    const Dictionary& pages = sheet->section("pages");
    const Dictionary& frames = sheet->section("frames");
    for (const auto& [name, value] : frames) {
        const std::string& page = pages.text(name);
        Texture* pageTexture = page.empty() ? texture : TextureCache::shared()->addImage(page);
        if (!pageTexture) return false;
        const RefPtr<SpriteFrame> frame = parseFrame(pageTexture, frames.text(name));
        if (!frame) {
            logProblem("Sheet {} has a malformed frame {}", sheetFile, name);
            return false;
        }
        // A frame already under that name stays, so loading again after a partial removal only
        // fills the gaps.
        m_frames.try_emplace(name, frame);
    }
    // Noted only after the last frame, so a sheet that failed halfway is read again next time,
    // though the frames added before the failure remain.
    m_frameNamesBySheet[sheetFile] = frames.keys();
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Replaces a frame of the same name, unlike loading a sheet.
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::frameOrFile(const std::string& name) const {
    if (SpriteFrame* frame = spriteFrameByName(name)) return frame;
    // Not stored in the map, so each call for a file makes a new frame.
    return SpriteFrame::createWithTexture(TextureCache::shared()->addImage(name));
}

SpriteFrame* SpriteFrameCache::requireFrame(const std::string& name) const {
    SpriteFrame* frame = spriteFrameByName(name);
    if (!frame) logProblem("Picture {} is in no loaded sheet", name);
    return frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    // An unknown sheet gets an empty list here, which the next line takes away again.
    for (const std::string& name : m_frameNamesBySheet[sheetFile]) m_frames.erase(name);
    m_frameNamesBySheet.erase(sheetFile);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of one is the map's own reference. The sheet's list of names stays, so isComplete
    // then fails and the next load brings the frames back.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

bool SpriteFrameCache::isComplete(const std::string& sheetFile) const {
    const auto sheet = m_frameNamesBySheet.find(sheetFile);
    return sheet != m_frameNamesBySheet.end() &&
           std::ranges::all_of(sheet->second, [this](const std::string& name) { return m_frames.contains(name); });
}

}  // namespace engine
