#include "engine/render/DrawOrder.h"

#include "engine/base/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace engine
{
namespace
{

/// For final classes, where it is much cheaper than a cast.
template <class T>
const T* EnabledAs(const Component& component)
{
    return &component.Class() == &ClassOf<T>() && component.Enabled() ? static_cast<const T*>(&component) : nullptr;
}

/// The component as a drawable, when its class is one: found by a cast once for each class, for the order walks every
/// component of the scene for each camera each frame, where a cast apiece costs more than the rest of the walk. The classes
/// met last sit in slots of a small table by their addresses, in front of the map of all of them: looking one up in the
/// map, which divides by its count of buckets, cost as much again as the rest of the walk.
Drawable* AsDrawable(Component& component)
{
    struct Known
    {
        const ClassInfo* info = nullptr;
        bool drawable = false;
    };
    static auto& recent = *new std::array<Known, 256>;
    static auto& drawables = *new std::unordered_map<const ClassInfo*, bool>;
    const ClassInfo* const info = &component.Class();
    // A class's description is far larger than 64 bytes, so the bits below those tell none apart.
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(info) >> 6) % recent.size()];
    if (slot.info != info)
    {
        const auto [known, isNew] = drawables.try_emplace(info, false);
        if (isNew)
            known->second = dynamic_cast<Drawable*>(&component) != nullptr;
        slot = {info, known->second};
    }
    return slot.drawable ? static_cast<Drawable*>(&component) : nullptr;
}

}

DrawOrder::DrawOrder(const Camera* camera) : camera(camera), groups(1)
{
    for (const auto& root : Scenes::Roots())
        Collect(*root, &groups.front());
}

void DrawOrder::Record(DrawList& list, const Mat4& view)
{
    RecordGroup(groups.front(), list, view);
    list.SetSpriteMaskInteraction(SpriteMaskInteraction::None);
}

void DrawOrder::Collect(const SceneObject& object, Group* group)
{
    if (!object.ActiveSelf())
        return;

    for (const auto& component : object.Components())
        if (const auto* sorting = EnabledAs<SortingGroup>(*component))
        {
            Group* inner = &groups.emplace_back();
            group->items.push_back({sorting->sortingLayer, sorting->sortingOrder, object.Position().z, nullptr, inner});
            group = inner;
        }

    if (!camera || camera->Sees(object.Layer()))
        for (const auto& component : object.Components())
        {
            auto* drawable = component->Enabled() ? AsDrawable(*component) : nullptr;
            if (drawable && drawable->drawnBy && drawable->drawnBy->Enabled())
                continue;
            if (!drawable || drawable->IsOverlay() != !camera)
            {
                if (const auto* mask = EnabledAs<SpriteMask>(*component); mask && camera)
                    group->masks.push_back(mask);
                continue;
            }
            const std::vector<float> pieces = drawable->PieceDepths();
            if (pieces.empty())
                group->items.push_back({drawable->sortingLayer, drawable->sortingOrder, drawable->SortingDepth(), drawable});
            for (std::size_t piece = 0; piece < pieces.size(); ++piece)
                group->items.push_back({drawable->sortingLayer, drawable->sortingOrder, pieces[piece], drawable, nullptr, piece});
        }

    for (const auto& child : object.ChildList())
        Collect(*child, group);
}

void DrawOrder::RecordGroup(Group& group, DrawList& list, const Mat4& view)
{
    std::ranges::stable_sort(group.items, [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, b.depth) < std::tie(b.layer, b.order, a.depth);
    });

    for (const Item& item : group.items)
    {
        levels.push_back({&group, &item});
        if (item.group)
            RecordGroup(*item.group, list, view);
        else
        {
            list.SetView(view);
            const SpriteMaskInteraction wanted = item.drawable->maskInteraction;
            const bool masked = wanted != SpriteMaskInteraction::None && PrepareMasks(list);
            list.SetSpriteMaskInteraction(masked ? wanted : SpriteMaskInteraction::None);
            if (masked || wanted != SpriteMaskInteraction::VisibleInsideMask)
                Guarded(item.drawable->Class().name, [&] {
                    if (item.piece)
                        item.drawable->DrawPiece(list, *item.piece);
                    else
                        item.drawable->Draw(list);
                });
        }
        levels.pop_back();
    }
}

bool DrawOrder::PrepareMasks(DrawList& list)
{
    std::vector<const SpriteMask*> reaching;
    for (const auto& [group, item] : levels)
        std::ranges::copy_if(group->masks, std::back_inserter(reaching),
                             [item](const SpriteMask* mask) { return mask->Reaches(item->layer, item->order); });
    if (reaching.empty())
        return false;

    if (reaching != writtenMasks)
    {
        list.ForgetSpriteMasks();
        for (const SpriteMask* mask : reaching)
            mask->AddShape(list);
        writtenMasks = std::move(reaching);
    }
    return true;
}

}
