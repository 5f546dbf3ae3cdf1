#pragma once

#include <compare>
#include <string>

namespace engine
{

class Data;

/// One of the drawing settings' sorting layers, given by name: `renderer->sortingLayer = "Effects"`. Later ones draw on top.
class SortingLayer
{
public:
    SortingLayer() = default;
    /// An empty name is "Default"; so is an unknown one, with a warning.
    SortingLayer(const std::string& name);
    SortingLayer(const char* name) : SortingLayer(std::string(name)) {}
    static SortingLayer Read(const Data& data);

    const std::string& name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int placesAfterDefault = 0;
};

}
