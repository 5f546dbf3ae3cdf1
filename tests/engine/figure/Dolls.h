#pragma once

#include "engine/render/Bitmap.h"
#include "support/Support.h"

#include <fmt/format.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::dolls
{

inline constexpr Color yellow{1, 1, 0};
/// One colour a column of ten pixels, each a sprite of its own: "red", "green", "blue", "white", "yellow".
inline const std::vector<std::pair<std::string, Color>> swatches{
    {"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}, {"white", {1, 1, 1}}, {"yellow", yellow}};

inline std::string Page()
{
    Bitmap page(10 * static_cast<int>(swatches.size()), 10);
    for (int x = 0; x < page.width; ++x)
        for (int y = 0; y < 10; ++y)
            page.SetPixel(x, y, swatches[static_cast<std::size_t>(x / 10)].second);
    return page.EncodeToPng();
}

/// A body of half a unit, standing on the figure's feet, and in front of it a leg that hangs from the hips. Each
/// facing's body has its own colour; in SE a marker stands to the right of the body.
inline std::string DollRig(const std::string& extraPart = "")
{
    const std::vector<std::pair<std::string, std::string>> bodies{
        {"S", "red"}, {"SE", "red"}, {"E", "blue"}, {"NE", "yellow"}, {"N", "white"}};
    std::string facings;
    for (const auto& [facing, body] : bodies)
    {
        const std::string marker =
            facing == "SE" ? R"(, {"sprite": "dolls/white", "bone": "Hips", "at": [0.4, 0.25], "scale": 0.3})" : "";
        facings += fmt::format(R"({}"{}": {{"joints": {{"Hips": [0, 0], "Leg": [0, 0.5]}}, "parts": [
            {{"sprite": "dolls/{}", "bone": "Hips"}}, {{"name": "Leg", "sprite": "dolls/green", "bone": "Leg", "pivot": [0.5, 1], "scale": [0.2, 0.8]}}{}{}]}})",
                               facings.empty() ? "" : ", ", facing, body, marker, extraPart);
    }
    return R"({"swinging": ["Leg"], "facings": {)" + facings + "}}";
}

inline std::map<std::string, std::string> DollFiles(const std::string& rig = DollRig(), const std::string& figure = "")
{
    std::map<std::string, std::string> files{
        {"page.png", Page()},
        {"page.texture.json", fmt::format(R"({{"size": [{}, 10]}})", 10 * swatches.size())},
        {"Doll.figure.json", rig},
        {"Doll.template.json", R"({"components": {"Figure": {"rig": "dolls/Doll")" + figure +
                                   R"(}}, "children": {"Hips": {"children": {"Leg": {}}}}})"}};
    for (std::size_t i = 0; i < swatches.size(); ++i)
        files[swatches[i].first + ".sprite.json"] =
            fmt::format(R"({{"texture": "page", "rect": [{}, 0, 10, 10], "pixelsPerUnit": 20, "pivot": [0.5, 0]}})", 10 * i);
    return files;
}

}
