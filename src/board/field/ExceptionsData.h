#pragma once

#include "board/gems/GemColor.h"

#include <string>
#include <vector>

namespace game
{

struct KindNameColor;

/// What a new object must not be at some cell, because it would complete a match there.
class ExceptionsData
{
public:
    void Clear();
    int Count() const { return static_cast<int>(namebases.size() + colors.size()); }
    void AddNamebase(std::string name) { namebases.push_back(std::move(name)); }
    void AddColor(std::string color) { colors.push_back(std::move(color)); }
    void AddRange(const ExceptionsData& other);

    /// Whether the text is among the names or the colours.
    bool Contains(std::string_view text) const;
    bool ContainsNamebase(std::string_view name) const;
    bool ContainsColor(GemColor color) const;
    bool Contains(const KindNameColor& element) const;

    std::vector<std::string> colors;
    std::vector<std::string> namebases;
};

}
