#include "map/paths/PathFinder.h"

#include "map/areas/PathNode.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace game
{
namespace
{
constexpr int fineCellsPerCell = 3;
/// A walk whose end cell holds someone gives up this many sub-cells at a time, a cell's width.
constexpr std::size_t trimStep = 3;
constexpr float straightCost = 1.0f;
constexpr float diagonalCost = 1.4f;

PointInArray Scaled(PointInArray point, bool scale)
{
    return scale ? PointInArray{point.x * fineCellsPerCell, point.y * fineCellsPerCell} : point;
}

/// Clears the links of the last search and aims every cell at the new target.
void Refresh(const PathFinder::Parts& parts, PointInArray target)
{
    for (const auto& [fine, part] : parts)
    {
        part->SetCameFrom(nullptr);
        part->SetTargetPoint(target);
    }
}

/// The open entry with the smallest estimate; the earliest among equals.
std::size_t MinPoint(const std::vector<PathNodePart*>& open)
{
    std::size_t best = 0;
    float bestEstimate = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        const float estimate = open[i]->EstimateFullPathLength();
        if (estimate < bestEstimate)
        {
            bestEstimate = estimate;
            best = i;
        }
    }
    return best;
}

bool Holds(const std::vector<PathNodePart*>& list, const PathNodePart* part)
{
    return std::find(list.begin(), list.end(), part) != list.end();
}

/// The free sub-cell of the start's cell that a search begins from; none when an end is missing or the cell is full. A
/// search from a sub-cell, rather than a cell, begins on that very sub-cell when it is free: a walker that plans on from
/// where it stands would otherwise set out from another corner of its cell, step back to it, and so on without end.
PathNodePart* StartOfSearch(const PathFinder::Parts& parts, PointInArray& startPoint, PointInArray& targetPoint, bool scale)
{
    startPoint = Scaled(startPoint, scale);
    targetPoint = Scaled(targetPoint, scale);
    const auto startIt = parts.find(startPoint);
    if (startIt == parts.end() || !parts.contains(targetPoint))
        return nullptr;
    Refresh(parts, targetPoint);
    if (!scale && startIt->second->PathClear())
        return startIt->second;
    return startIt->second->Parent().GetFreePart();
}

/// Turns the walk collected from its end into one from its start; an end whose cell holds someone is cut back until it
/// is free.
PathFinder::Path FromEnd(PathFinder::Path path)
{
    while (!path.empty() && path.front()->Parent().CharacterContains())
        path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(std::min(trimStep, path.size())));
    std::reverse(path.begin(), path.end());
    return path;
}

PathFinder::Path BuildPath(PathNodePart* end)
{
    PathFinder::Path path;
    for (PathNodePart* part = end; part; part = part->CameFrom())
        path.push_back(part);
    return FromEnd(std::move(path));
}

/// A search entry of the exact variant: a sub-cell of its own that names the grid's sub-cell it stands for.
struct ExactEntry
{
    ExactEntry(PathNodePart& source, ExactEntry* from)
        : part(&source.Parent(), source.Dir()), source(&source), from(from), clear(source.PathClear())
    {
    }

    PathNodePart part;
    PathNodePart* source;
    ExactEntry* from;
    bool clear;
};
}

std::optional<PathFinder::Path> PathFinder::GetPathFast(const Parts& parts, PointInArray startPoint, PointInArray targetPoint,
                                                        bool isFlying, bool scale)
{
    PathNodePart* start = StartOfSearch(parts, startPoint, targetPoint, scale);
    if (!start)
        return std::nullopt;
    std::vector<PathNodePart*> open{start};
    std::vector<PathNodePart*> closed;
    while (!open.empty())
    {
        const std::size_t index = MinPoint(open);
        PathNodePart* current = open[index];
        if (current->TilePosition() == targetPoint)
            return BuildPath(current);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
        closed.push_back(current);

        const PointInArray at = current->TilePosition();
        std::size_t found = 0;
        for (int x = at.x - 1; x <= at.x + 1; ++x)
            for (int y = at.y - 1; y <= at.y + 1; ++y)
            {
                const auto it = parts.find({x, y});
                if (it == parts.end() || (!isFlying && !ExistPass(*current, *it->second)))
                    continue;
                neighboursContainer[found++] = it->second;
            }
        for (std::size_t i = 0; i < found; ++i)
        {
            PathNodePart* neighbour = neighboursContainer[i];
            if (Holds(closed, neighbour) || Holds(open, neighbour))
                continue;
            neighbour->SetCameFrom(current);
            open.push_back(neighbour);
        }
    }
    return std::nullopt;
}

std::optional<PathFinder::Path> PathFinder::GetPath(const Parts& parts, PointInArray startPoint, PointInArray targetPoint,
                                                    bool isFlying, bool scale)
{
    PathNodePart* free = StartOfSearch(parts, startPoint, targetPoint, scale);
    if (!free)
        return std::nullopt;
    std::vector<std::unique_ptr<ExactEntry>> entries;
    entries.push_back(std::make_unique<ExactEntry>(*free, nullptr));
    std::vector<ExactEntry*> open{entries.back().get()};
    std::vector<ExactEntry*> closed;
    while (!open.empty())
    {
        std::size_t index = 0;
        float bestEstimate = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < open.size(); ++i)
            if (const float estimate = open[i]->part.EstimateFullPathLength(); estimate < bestEstimate)
            {
                bestEstimate = estimate;
                index = i;
            }
        ExactEntry* current = open[index];
        const PointInArray at = current->part.TilePosition();
        if (at == targetPoint)
        {
            Path path;
            for (ExactEntry* entry = current; entry; entry = entry->from)
                path.push_back(entry->source);
            return FromEnd(std::move(path));
        }
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
        closed.push_back(current);

        for (int x = at.x - 1; x <= at.x + 1; ++x)
            for (int y = at.y - 1; y <= at.y + 1; ++y)
            {
                const auto it = parts.find({x, y});
                if (it == parts.end() || (!isFlying && !(current->clear && it->second->PathClear())))
                    continue;
                auto entry = std::make_unique<ExactEntry>(*it->second, current);
                entry->part.SetCameFrom(&current->part);
                const bool straight = std::abs(x - at.x) + std::abs(y - at.y) < 2;
                entry->part.LenghtToStart = current->part.LenghtToStart + (straight ? straightCost : diagonalCost);
                // Sub-cells share a world place exactly when they share a fine coordinate.
                const PointInArray fine = entry->part.TilePosition();
                const bool seen = std::any_of(closed.begin(), closed.end(),
                                              [&](ExactEntry* done) { return done->part.TilePosition() == fine; });
                const bool queued = std::any_of(open.begin(), open.end(),
                                                [&](ExactEntry* waiting) { return waiting->part.TilePosition() == fine; });
                if (seen || queued)
                    continue;
                open.push_back(entry.get());
                entries.push_back(std::move(entry));
            }
    }
    return std::nullopt;
}

std::optional<PathFinder::Path> PathFinder::GetPath(const Parts& parts, const std::vector<PointInArray>& points,
                                                    bool /*isFlying*/, bool /*scale*/)
{
    if (parts.empty() || points.size() < 2)
        return std::nullopt;
    Path joined;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (auto leg = GetPath(parts, points[i], points[i + 1], false, true))
            joined.insert(joined.end(), leg->begin(), leg->end());
    return joined;
}

bool PathFinder::ExistPass(const PathNodePart& from, const PathNodePart& to)
{
    return from.PathClear() && to.PathClear();
}

}
