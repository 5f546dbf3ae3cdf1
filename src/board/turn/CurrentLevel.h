#pragma once

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "level/scene/SceneController.h"

#include <algorithm>

/// Shorthands of the turn engine's sources for the level in play, which may be the bot's copy.
namespace game::turn
{
inline SceneController& Level()
{
    return *SceneController::instance();
}

inline BoardController& Board()
{
    return *Level().currentBoard();
}

inline Ref<CellController> CellAt(Vec2i coord)
{
    return Board().GetCell(coord.x, coord.y);
}

inline Ref<GemController> GemAt(Vec2i coord)
{
    return Board().GetGem(coord.x, coord.y, false);
}

inline Ref<GemController> GemIn(const Ref<CellController>& cell)
{
    return cell ? GemAt(cell->coordinates()) : nullptr;
}

/// Neither gone nor parked in the pool.
inline bool IsActive(const Ref<GemController>& gem)
{
    return gem && gem->Owner().ActiveInHierarchy();
}

inline bool HasTag(const Ref<GemController>& gem, std::string_view tag)
{
    return gem && gem->Owner().Tag() == tag;
}

inline bool IsSpecial(const Ref<GemController>& gem)
{
    return HasTag(gem, "Bomb");
}

inline bool IsColourBomb(const Ref<GemController>& gem)
{
    return gem && gem->bombType == KindBomb::Colour;
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const Ref<T>& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the items that the list doesn't hold yet.
template <class T>
void Unite(std::vector<Ref<T>>& list, const std::vector<Ref<T>>& items)
{
    for (const auto& item : items)
        if (!Contains(list, item))
            list.push_back(item);
}

inline constexpr std::size_t shortestMatch = 3;

inline bool IsMatch(const std::optional<std::vector<Ref<GemController>>>& found)
{
    return found && found->size() >= shortestMatch;
}
}
