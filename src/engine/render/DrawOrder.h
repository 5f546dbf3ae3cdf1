#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/render/SortingLayer.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine
{

class Drawable;
class DrawList;

/// The scene's drawables as they stand, sorted from the back to the front. Use it within the call that made it.
class DrawOrder
{
public:
    /// What this camera sees; without one, the overlays.
    explicit DrawOrder(const Camera* camera);

    void Record(DrawList& list, const Mat4& view);

private:
    struct Group;

    /// A drawable, or a group of them.
    struct Item
    {
        SortingLayer layer;
        int order = 0;
        float depth = 0;
        Drawable* drawable = nullptr;
        Group* group = nullptr;
        /// Of a drawable that sorts in pieces.
        std::optional<std::size_t> piece;
    };

    struct Group
    {
        std::vector<Item> items;
        std::vector<const SpriteMask*> masks;
    };

    /// A group being drawn, and its item whose turn it is.
    struct Level
    {
        const Group* group;
        const Item* item;
    };

    void Collect(const SceneObject& object, Group* group);
    void RecordGroup(Group& group, DrawList& list, const Mat4& view);
    /// Gives the list the masks that reach the current item. False when there are none.
    bool PrepareMasks(DrawList& list);

    const Camera* camera;
    std::deque<Group> groups;
    std::vector<Level> levels;
    std::vector<const SpriteMask*> writtenMasks;
};

}
