#pragma once

#include "board/cells/CellController.h"

#include <array>

namespace game
{

class BoatController;

/// A cell through which a river flows. It holds a gem only while a boat is on it.
class RiverCellController : public CellController
{
public:
    static void Describe(Description<RiverCellController>& d);

    std::string kind() const override { return ""; }
    std::string namebaseName() const override { return ""; }
    std::string spriteName() const override { return ""; }
    std::string iconName() const override { return ""; }

    void Init(int column, int row) override;
    void HideBoat(float time) override;

    /// Links the river from here on downstream, coming from that cell, and closes it into a loop at its end.
    void FindNextCell(int pColumn, int pRow);
    /// The opening by which the water leaves, as a step in columns and rows; for an end, the one that leads off the river.
    Vec2i Outflow() const;
    /// The other opening.
    Vec2i Inflow() const { return Outflow() == opening(0) ? opening(1) : opening(0); }
    /// Frees the cell from holds whose gem has gone.
    void DropStaleFlags();

    /// Its two openings, each as a step in columns and in rows.
    std::array<int, 4> peak{};
    bool isBegin = false;
    bool isEnd = false;
    Ref<RiverCellController> nextCell;
    Ref<BoatController> myBoat;

private:
    Vec2i opening(int index) const
    {
        const auto first = 2 * static_cast<std::size_t>(index);
        return {peak.at(first), peak.at(first + 1)};
    }
    Ref<RiverCellController> RiverAt(Vec2i step) const;
    void SetLines();

    /// "Horizontal", "Vertical" or "Corner".
    std::string type;
};

}
