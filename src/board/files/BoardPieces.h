#pragma once

#include "core/Game.h"

#include <optional>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace game
{
class BoardController;
class BoardTileMap;

/// A family of objects that a level file keeps in object layers of its own and that the board builds before its grass and
/// covers, whose code lives in the family's folder: the dragons, the hatches and the potions. Each registers itself with
/// its turn, since building may draw from the play's generator.
class BoardPieces
{
public:
    virtual ~BoardPieces() = default;

    /// Takes what belongs to the family from one object layer of a board into the tile map's records.
    virtual void Read(BoardTileMap& map, const pugi::xml_node& layer) const = 0;
    /// Puts the family's objects on the board.
    virtual void Build(BoardController& board, BoardTileMap& map) const = 0;
    /// Mistakes of the file that leave the board playable, to be reported with the file.
    virtual std::vector<std::string> Faults(const BoardTileMap& /*map*/) const { return {}; }
    /// How many goal objects of that namebase the board will hold, or nothing when the name is not the family's.
    virtual std::optional<int> CountForGoal(const BoardTileMap& /*map*/, const std::string& /*namebase*/) const
    {
        return std::nullopt;
    }

    /// In the order of their turns.
    static const std::vector<const BoardPieces*>& All();
    static void Register(const BoardPieces& pieces, int turn);

    /// A new object of a tile name of the mechanics; empty unless the name has a template that carries a T.
    template <class T>
    static Ref<T> MakeObject(const std::string& name, const Ref<SceneObject>& container)
    {
        const auto source = TemplateOf(name);
        return source && source->GetComponent<T>() ? Instantiate(source, container)->GetComponent<T>() : nullptr;
    }

private:
    static Ref<SceneObject> TemplateOf(const std::string& name);
};

/// Puts a family into the list: its source file ends with `const RegisteredPieces<DragonPieces> dragons(1);`, the turn
/// first and then what the family is made of.
template <class Pieces>
struct RegisteredPieces
{
    template <class... Arguments>
    explicit RegisteredPieces(int turn, Arguments&&... arguments) : pieces(std::forward<Arguments>(arguments)...)
    {
        BoardPieces::Register(pieces, turn);
    }

    Pieces pieces;
};
}
