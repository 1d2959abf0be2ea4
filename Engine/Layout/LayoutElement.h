#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"

namespace engine {

// One element of a layout file; docs/layouts.md lists the classes and their attributes.
struct LayoutElement {
    // None, and a log line, for a malformed file.
    static std::optional<LayoutElement> parse(std::string_view bytes, std::string_view fileName);

    // A missing attribute reads as the fallback.
    bool has(std::string_view name) const { return !text(name).empty(); }
    std::string_view text(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;
    bool flag(std::string_view name, bool fallback = false) const;
    // "x,y", or one number for both. A coordinate may be a share of `whole` plus an offset: "100%-40".
    Point point(std::string_view name, Point fallback = {}, Size whole = {}) const;
    Size size(std::string_view name, Size fallback = {}, Size whole = {}) const;
    // "red,green,blue"
    Color3 color(std::string_view name, Color3 fallback = colors::kWhite) const;

    std::string className;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutElement> children;
};

}  // namespace engine
