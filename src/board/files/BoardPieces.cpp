/*
 * Holds the list of piece families, which grows as they register and is kept sorted by turn for
 * those who read or build a board.
 */
#include "board/files/BoardPieces.h"

#include "board/files/PathController.h"

#include <algorithm>

namespace game
{
namespace
{
struct PiecesRegistry
{
    std::vector<std::pair<int, const BoardPieces*>> registered;
    std::vector<const BoardPieces*> ordered;

    /// Made on first use, since the families register before `main`.
    static PiecesRegistry& Get()
    {
        static PiecesRegistry registry;
        return registry;
    }
};
}

const std::vector<const BoardPieces*>& BoardPieces::All()
{
    return PiecesRegistry::Get().ordered;
}

void BoardPieces::Register(const BoardPieces& pieces, int turn)
{
    auto& [registered, ordered] = PiecesRegistry::Get();
    // Only the address is stored, so the family must live as long as the list is used.
    registered.emplace_back(turn, &pieces);
    // Families with the same turn stay in the order of their registration.
    std::ranges::stable_sort(registered, {}, &std::pair<int, const BoardPieces*>::first);
    ordered.clear();
    for (const auto& entry : registered)
        ordered.push_back(entry.second);
}

Ref<SceneObject> BoardPieces::TemplateOf(const std::string& name)
{
    return PrefabLoader::LoadSceneObject(KindObject::Mechanics, name);
}
}
