/*
 * Creates the gems, specials and empty cells of a board and keeps count of the level's colours. A
 * random gem takes the table of its cell, or else the level's, draws a name from it and passes
 * that to `GenerateSpecificGem`, which makes the object and may put it on the board. A name queued
 * on a cell goes before the draw in `GenerateRandomGem` and `GenerateInitialGem`. The level's
 * table must be set before `Init`, since the colour lists are built from it.
 */
#include "board/generation/GenerationController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/field/ExceptionsData.h"
#include "board/files/PathController.h"
#include "board/generation/GenerationChance.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "specials/base/BombCrushController.h"

#include <cctype>

namespace game
{
namespace
{
// Bounds the search for a colour that is not excepted.
constexpr int mostColourDraws = 15;

/// In the order in which the level lists its colours.
constexpr GenerationChance::Entry levelColours[] = {GenerationChance::Entry::Blue,   GenerationChance::Entry::Green,
                                                    GenerationChance::Entry::Red,    GenerationChance::Entry::Pink,
                                                    GenerationChance::Entry::Yellow, GenerationChance::Entry::White};

// Null for a null object as well as for one without the component, so callers need a single check.
Ref<GemController> GemOf(const Ref<SceneObject>& object)
{
    return object ? object->GetComponent<GemController>() : nullptr;
}

// Lets null through, so callers can pass on a failed creation unchecked.
Ref<GemController> PutOnBoard(const Ref<GemController>& gem, int column, int row, const Ref<BoardController>& board)
{
    if (gem)
        gem->AddToBoard(column, row, board->gemsContainer(), false);
    return gem;
}

// Empty both for a missing cell and for a cell with nothing queued.
std::string QueuedName(const Ref<CellController>& cell)
{
    return cell ? cell->gemToInstantiate() : "";
}
}

void GenerationController::Describe(Description<GenerationController>&) {}

void GenerationController::SetGenerationParametres(std::shared_ptr<GenerationChance> generationChances)
{
    levelChances = std::move(generationChances);
}

void GenerationController::Init()
{
    FillDictionaries();
    FillGemsContainers();
    FillInitialPool();
}

// Shares the original's table and copies its dictionary, but builds its own colour lists, so the
// original's counts are not taken over. No initial pool is filled.
void GenerationController::FakeInit(const GenerationController& original)
{
    levelChances = original.levelChances;
    dictionary = original.dictionary;
    FillGemsContainers();
}

// Appends to both lists without clearing them, so it should run once for a controller.
void GenerationController::FillGemsContainers()
{
    if (!levelChances)
    {
        Logger::LogError("There isn't attached Chances for gems on level!");
        return;
    }
    for (const auto entry : levelColours)
    {
        const std::string color = EnumName(entry);
        // A colour with weight 0 is disabled: it gets no counter and `GenerateColorAnyAvailable`
        // cannot return it.
        if (levelChances->chance(entry) < 1)
            DisabledGems.push_back(color);
        else
            GemStatus.push_back({.name = color + "Gem", .color = color});
    }
}

void GenerationController::AddGemCount(const std::string& name)
{
    ChangeGemCount(name, 1);
}

void GenerationController::DicreaseGemCount(const std::string& name)
{
    ChangeGemCount(name, -1);
}

// The colour's count and `commonCount` move together, so the total keeps in step with the parts. A
// name without a counter, such as "Pot" or a disabled colour, changes neither.
void GenerationController::ChangeGemCount(const std::string& name, int change)
{
    const auto colour = std::ranges::find(GemStatus, name, &CountData::name);
    if (colour == GemStatus.end())
        return;
    colour->count += change;
    commonCount += change;
}

// Picks among enabled colours without regard to their weights. The last draw stands even if it is
// excepted: with two equally likely colours and one excepted, that happens once in 2^15 = 32768
// calls. With no enabled colour the answer is empty.
std::string GenerationController::GenerateColorAnyAvailable(const std::vector<std::string>& colorExceptions) const
{
    std::string color;
    for (int draw = 0; draw < mostColourDraws && !GemStatus.empty(); ++draw)
    {
        color = GemStatus[Random::Play().Index(GemStatus.size())].color;
        if (std::ranges::find(colorExceptions, color) == colorExceptions.end())
            break;
    }
    return color;
}

// Brings a loosely written name to the form used for objects: a colour gets "Gem" appended, "bOOK"
// becomes "Book", and anything else comes back unchanged.
std::string GenerationController::CorrectGemNameToCell(const std::string& name)
{
    if (const GemColor color = ParseGemColor(name); color != GemColor::None)
        return ToString(color) + "Gem";
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values
    // other than `EOF`.
    for (const std::string_view item : {"Pot", "Book"})
        if (std::ranges::equal(name, item, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
            return std::string(item);
    return name;
}

// Null when neither the cell nor the level has a table, so callers check the answer.
std::shared_ptr<GenerationChance> GenerationController::GetGenerationChance(const Ref<CellController>& cell) const
{
    const auto own = cell ? cell->generationChance() : nullptr;
    return own ? own : levelChances;
}

// The first attempt draws without exceptions. Only if it yields no gem does `GenerateRandomGem`
// follow, with the queued name and the board's exceptions. The cell must not be null.
Ref<GemController> GenerationController::GenerateNewGem(const Ref<CellController>& cell, const Ref<BoardController>& board)
{
    const auto gem = GenerateObjectWithChanceIfPossible(cell, board);
    return gem ? gem : GenerateRandomGem(cell->column, cell->row, board);
}

Ref<GemController> GenerationController::GenerateObjectWithChanceIfPossible(const Ref<CellController>& cell,
                                                                            const Ref<BoardController>& board)
{
    const auto table = GetGenerationChance(cell);
    const auto gem =
        table ? GenerateSpecificGem(cell->column, cell->row, table->GenerateObjectWithChanceIfPossible(), board, true) : nullptr;
    if (gem)
        gem->generationChance = table;
    return gem;
}

Ref<GemController> GenerationController::GenerateRandomGem(int column, int row, const Ref<BoardController>& board)
{
    const auto cell = board->GetCell(column, row);
    // A queued name bypasses both the table and the exceptions.
    if (const std::string queued = QueuedName(cell); !queued.empty())
        return GenerateSpecificGem(column, row, queued, board, true);

    const auto table = GetGenerationChance(cell);
    return table ? GenerateSpecificGem(column, row, table->GenerateObject(board->FindGemExceptions(column, row)), board, true)
                 : nullptr;
}

// `generationCell` only lends its table; the queued name, the exceptions and the place belong to
// the cell at `column` and `row`.
Ref<GemController> GenerationController::GenerateInitialGem(int column, int row, const Ref<BoardController>& board,
                                                            const Ref<CellController>& generationCell, bool onlyGems)
{
    const Ref<CellController> cell = board->GetCell(column, row);
    if (const std::string queued = QueuedName(cell); !queued.empty())
        return GenerateSpecificGem(column, row, queued, board, true);

    auto table = GetGenerationChance(generationCell ? generationCell : cell);
    if (!table)
        return nullptr;
    // Works on a copy, because the table is shared with other cells and must keep its weights.
    if (onlyGems)
        table = std::make_shared<GenerationChance>(table->GetOnlyGemsChances());

    // The object knows its table before it is set up, for it may draw its own colour or timer from it.
    const auto gem =
        GenerateSpecificGem(column, row, table->GenerateInitialObject(board->FindGemExceptions(column, row)), board, false);
    if (gem)
        gem->generationChance = table;
    return PutOnBoard(gem, column, row, board);
}

Ref<GemController> GenerationController::GenerateSpecificGem(int column, int row, const KindName& kindName,
                                                             const Ref<BoardController>& board, bool addToBoard)
{
    // An empty name means that the draw found nothing with a weight.
    if (kindName.IsEmpty())
        return nullptr;
    const auto gem = GemOf(GetSceneObjectWithInstantiate(kindName.kind, kindName.name, true));
    return addToBoard ? PutOnBoard(gem, column, row, board) : gem;
}

// A bare name is taken to be of kind `Gems`; other kinds need the overload with `KindName`.
Ref<GemController> GenerationController::GenerateSpecificGem(int column, int row, const std::string& name,
                                                             const Ref<BoardController>& board, bool addToBoard)
{
    return GenerateSpecificGem(column, row, KindName{Kinds::Gems, name}, board, addToBoard);
}

Ref<GemController> GenerationController::GenerateSpecificGem(int column, int row, const Ref<SceneObject>& specificGemPrefab,
                                                             const Ref<BoardController>& board)
{
    const auto source = GemOf(specificGemPrefab);
    if (!source)
        return nullptr;
    const auto gem = Instantiate(source);
    // The clone has the type of its source, so the second cast needs no check of its own. The
    // appearance is copied before the gem goes on the board.
    if (const auto special = source.As<BombCrushController>())
        gem.As<BombCrushController>()->dropAppearance = special->dropAppearance;
    return PutOnBoard(gem, column, row, board);
}

// Calls `AddToBoard` itself because `PutOnBoard` fixes the last argument at false.
Ref<GemController> GenerationController::GenerateBomb(int column, int row, KindBomb bombType, const Ref<BoardController>& board,
                                                      bool isMinAppearance)
{
    if (bombType == KindBomb::None)
        return nullptr;
    const auto bomb = GemOf(GetSceneObjectWithInstantiate(Kinds::Bombs, EnumName(bombType) + "Bomb", true));
    // A special reads the last argument as its kind of appearance.
    if (bomb)
        bomb->AddToBoard(column, row, board->gemsContainer(), isMinAppearance);
    return bomb;
}

// The prefab must carry a `CellController`, for the component is used unchecked.
Ref<CellController> GenerationController::GenerateEmptyCell(int column, int row, float x, float y, const Ref<SceneObject>& parent)
{
    const auto source = PrefabLoader::LoadSceneObject(KindObject::Field, "emptycell");
    if (!source)
        return nullptr;
    const auto object = Instantiate(source);
    const auto cell = object->GetComponent<CellController>();
    object->SetParent(parent);
    cell->Init(column, row);
    // Set last, so nothing that parenting or `Init` does to x and y remains; z is kept as it then
    // stands.
    object->SetPosition({x, y, object->Position().z});
    return cell;
}
}

// Explicit instantiation emits the template's members here even though nothing else in the code
// above uses them.
template class engine::Registered<game::GenerationController>;
