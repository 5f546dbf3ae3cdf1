/*
 * Keeps the state of one board square and answers whether objects may enter it, leave it, appear
 * in it or be swapped out of it. The marker readers copy level settings into fields, and `Init`
 * then fills in missing gravity, makes the triggers and splits `listOfGems` into the drop queue,
 * so that list must be set beforehand to count. Queries about falls look through
 * `cellAroundPathway` and those about swaps through `cellAroundForChange`. Three flags (blocked,
 * busy, being changed) gate most answers; a periodic update ages them and frees a square that
 * stays busy with nothing on it.
 */
#include "board/cells/CellController.h"

#include "board/cells/BorderController.h"
#include "board/field/BoardController.h"
#include "board/files/Kinds.h"
#include "board/files/ObjectTileMap.h"
#include "board/files/Parametres.h"
#include "board/gems/CellLightController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationChance.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "core/geometry/Functions.h"
#include "covers/base/CoverCellController.h"
#include "covers/fog/FogController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/GravityHintController.h"
#include "level/status/GravityOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/CollectMarkerController.h"

#include <fmt/format.h>

#include <iterator>

#include <sstream>

namespace game
{

namespace
{

/// A cell that is found busy and yet empty this many times in a row is freed.
constexpr int staleBusyChecks = 6;
// Offsets along z: the light's is local to the cell, while the select marker's is added to the
// world depth of the object it marks.
constexpr float lightDepth = -0.1f;
constexpr float selectMarkerDepth = 0.1f;

// Splits at any whitespace, so runs of blanks yield no empty words: " a  b " gives "a" and "b",
// and a blank text gives an empty list.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

Ref<SceneObject> CellEffectTemplate(const std::string& name)
{
    const auto generator = SceneController::Generation();
    return generator ? generator->GetSceneObject("CellEffects", name) : nullptr;
}

template <class T>
Ref<T> MakeCellEffect(const std::string& name, const Ref<SceneObject>& parent)
{
    // The component is looked for on the template first, so a template without it leaves no
    // useless copy under the parent.
    const auto source = CellEffectTemplate(name);
    return source && source->GetComponent<T>() ? Instantiate(source, parent)->GetComponent<T>() : nullptr;
}

void EnableGravityAddOn()
{
    if (const auto addOns = SceneController::AddOns())
        addOns->SetEnabled<GravityOnLevelController>(true);
}

}

// Coordinates, board, sprite renderer and portals are not listed, because `Init` sets them anew.
// The drop queue is not listed either: `Init` rebuilds it from `listOfGems`, so names added later
// by `AddToQueueOfGems` are not part of the description.
void CellController::Describe(Description<CellController>& d)
{
    d.Field("isEmpty", &CellController::isEmpty);
    d.Field("isGemmed", &CellController::isGemmed);
    d.Field("mask", &CellController::mask);
    d.Field("gravityHint", &CellController::gravityHint);

    // What the level file and the first `Init` gave it, which a copy of the board could not find again.
    d.Field("isGenerate", &CellController::isGenerate);
    d.Field("isCollectable", &CellController::isCollectable);
    d.Field("listOfGems", &CellController::listOfGems);
    d.Field("prohibitedEntities", &CellController::prohibitedEntities);
    d.Field("generationChance", &CellController::generationChanceController);
    d.Field("fallDirection", &CellController::fallDirection);
    d.Field("inputDirection", &CellController::inputDirection);
    d.Field("outputDirection", &CellController::outputDirection);
    d.Field("cellLight", &CellController::cellLight);
    d.Field("collectMarker", &CellController::collectMarker);
}

CellController::CellController()
{
    // A set `isChange` makes `canGet` false and also stops swaps unless the caller ignores it, so
    // a forgotten mark would close the cell to falls. Of the three flags only this one is given a
    // timeout here.
    isChange.SetTimeout(isChangeTimeout);
}

void CellController::OnEnable()
{
    // The key given here must match the one in `OnDisable` and the one tested in
    // `UpdateByObservable`.
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void CellController::OnDisable()
{
    if (const auto scheduler = UpdateManager::instance())
        scheduler->RemoveObserver(this, framesBeforeUpdate);
}

void CellController::UpdateByObservable(int key, float deltaTime)
{
    // Until the scene is ready neither the flags age nor the stale checks count.
    if (key != framesBeforeUpdate || !SceneController::IsReady())
        return;
    // Flags go first, so that the stale check judges the busy state as it stands after this
    // update.
    UpdateFlags(deltaTime);
    DropStaleBusyFlag();
}

void CellController::UpdateFlags(float deltaTime)
{
    // This switch stops only the ageing of the flags; `DropStaleBusyFlag` still runs after it.
    if (NavigationController::testDisableFlagUpdates)
        return;
    isBlocked.Update(deltaTime);
    isBusy.Update(deltaTime);
    isChange.Update(deltaTime);
}

void CellController::DropStaleBusyFlag()
{
    // One check that finds an object, or finds the cell free, starts the count over. Five stale
    // checks followed by a good one therefore free nothing; the sixth stale check in a row does.
    const bool isStale = busy() && board && !board->GetGem(column, row);
    busyStayCount = isStale ? busyStayCount + 1 : 0;
    if (busyStayCount < staleBusyChecks)
        return;
    // Clears the flag directly rather than through `SetBusy`, so no match search is requested and
    // the holder is not consulted.
    isBusy.UnsetAll();
    busyStayCount = 0;
}

std::string CellController::kind() const
{
    return Kinds::Cell;
}

std::string CellController::namebaseName() const
{
    return Kinds::Cell;
}

std::string CellController::spriteBundle() const
{
    return Bundles::Match3::field();
}

std::string CellController::spriteName() const
{
    return fmt::format("cell_{}", typeSprite());
}

std::string CellController::iconName() const
{
    return spriteName();
}

std::string CellController::ToString() const
{
    const auto gem = board ? board->GetGem(column, row) : nullptr;
    return fmt::format("Position = {}, {}; Gem - {}", column, row, gem ? gem->ToString() : "Отсутствует");
}

void CellController::LoadOnBoard(int newColumn, int newRow, const Ref<SceneObject>& container, Vec3 localPosition,
                                 bool ignoreConnect)
{
    // With `ignoreConnect` the parent and `board` stay as they were, and the local position below
    // is then relative to that parent.
    if (!ignoreConnect)
        ConnectToContainer(container);
    SetCoordinates(newColumn, newRow);
    // Gives the chequer: column 2, row 3 sums to 5, which is odd, so tile 2; column 2, row 4 gets
    // tile 1.
    SetSprite((column + row) % 2 == 0 ? 1 : 2);
    Owner().SetLocalPosition(localPosition);
}

void CellController::ConnectToContainer(const Ref<SceneObject>& container)
{
    // The parent must be set first, since the board is searched for among the new parents.
    Owner().SetParent(container);
    board = GetComponentInParent<BoardController>();
}

void CellController::Init(int newColumn, int newRow)
{
    SetCoordinates(newColumn, newRow);
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0.0f));
    board = GetComponentInParent<BoardController>();
    mySpriteRenderer = GetComponent<SpriteRenderer>();
    // Drops any portal links from before, so portals have to be attached after this point.
    portalManager = {};

    // The output is settled before the input copies it. In the other order, a cell with neither
    // set would keep an input of `None`; this way both end as `Down`.
    if (outputDirection == Direction::None)
        outputDirection = Direction::Down;
    if (inputDirection == Direction::None)
        inputDirection = outputDirection;
    InitTriggersIfNeed(&cellAroundPathway);
    if (gravityHint)
        gravityHint->Init(this);

    // A hole stops here with its directions and triggers ready, but gets no light, drop queue or
    // mask.
    if (isEmpty)
        return;
    InitCellLight();
    CreateQueueOfGems();
    SetMask();
}

void CellController::InitCellLight()
{
    // A cell that already has a light reuses it, so a repeated `Init` adds no second one.
    if (!cellLight)
        cellLight = MakeCellEffect<CellLightController>("CellLight", OwnerRef());
    if (!cellLight)
        return;
    cellLight->Owner().SetLocalPosition({0.0f, 0.0f, lightDepth});
    cellLight->Owner().SetActive(false);
}

void CellController::InitTriggersIfNeed(const CellAround* pathway)
{
    // A trigger that exists is kept, and with it the direction that a marker has fixed.
    if (!postTrigger)
        postTrigger.emplace(pathway);
    if (!getTrigger)
        getTrigger.emplace(pathway);
}

void CellController::CreateQueueOfGems()
{
    // Replaces the whole queue, so a repeated `Init` starts the scripted drops from the beginning.
    queueOfGems = WordsOf(listOfGems);
    for (auto& name : queueOfGems)
        name = GenerationController::CorrectGemNameToCell(name);
}

void CellController::GetPropertiesFromMarker(const CellMarkerTileMap& marker)
{
    isCollectable = marker.canCollect;
    isGenerate = marker.canGenerate;
    listOfGems = marker.listOfDroppingGems;
    prohibitedEntities = WordsOf(marker.prohibitedEntities);
    generationChanceController = marker.generationChance;
}

void CellController::GetFallDirectionFromMarker(const FallDirectionTileMap& marker)
{
    // Directions add up: each marker allows one more way out, which `CanPostTo` then looks up.
    fallDirection.AddDirection(marker.direction);
}

void CellController::GetTriggersFromMarker(const TriggerMarkerTileMap& marker)
{
    // Markers are read before the cell knows its neighbours.
    InitTriggersIfNeed(nullptr);
    if (marker.type == "post" && postTrigger)
        postTrigger->SetFixedDirection(marker.direction);
    else if (marker.type == "get" && getTrigger)
        getTrigger->SetFixedDirection(marker.direction);
}

void CellController::GetDirectionInputFromMarker(const DirectionMarkerTileMap& marker)
{
    // An input marker always decides the input but only fills a missing output, and the output
    // reader does the reverse. The reading order thus does not matter: input `Right` and output
    // `Down` on one cell end up so either way round.
    inputDirection = marker.direction;
    if (outputDirection == Direction::None)
        outputDirection = marker.direction;
    EnableGravityAddOn();
}

void CellController::GetDirectionOutputFromMarker(const DirectionMarkerTileMap& marker)
{
    outputDirection = marker.direction;
    if (inputDirection == Direction::None)
        inputDirection = marker.direction;
    EnableGravityAddOn();
}

void CellController::SetCoordinates(int newColumn, int newRow)
{
    column = newColumn;
    row = newRow;
}

void CellController::SetPosition(float x, float y)
{
    // The local depth is zeroed first, because the next line reads the resulting world depth and
    // keeps it.
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0.0f));
    Owner().SetPosition({x, y, Owner().Position().z});
}

bool CellController::ContainsPoint(Vec2 point) const
{
    return Functions::IsInRectByCenter(point, Owner().Position(), Parametres::cellSizeUnits.x, Parametres::cellSizeUnits.y);
}

bool CellController::generating() const
{
    // On a cell with portals the level's setting counts only if `hasInput()` holds; `collecting`
    // asks for `hasOutput()` in the same way.
    return isGenerate && (!portalManager.portaled() || portalManager.hasInput());
}

bool CellController::collecting() const
{
    return isCollectable && (!portalManager.portaled() || portalManager.hasOutput());
}

bool CellController::canProduceGem() const
{
    return generating() || portalManager.portaled();
}

void CellController::SetBlocked(bool status, const Ref<Component>& sender)
{
    if (status)
        isBlocked.Set(sender);
    else
        isBlocked.Unset(sender);
}

void CellController::SetChange(bool enabled, const Ref<CellController>& host)
{
    if (enabled)
        isChange.Set(host);
    else
        isChange.Unset(host);
}

void CellController::UnsetChange()
{
    isChange.UnsetAll();
}

void CellController::SetBusy(bool status, const Ref<GemController>& host)
{
    // A release is refused only when another object holds the cell and both it and the caller are
    // active. If A holds the cell and an active B reports leaving, A keeps it; if A is inactive,
    // or the host is null, the cell is freed. A refusal also returns before the match search is
    // requested.
    const auto isActive = [](const Ref<GemController>& gem) { return gem && gem->Owner().ActiveInHierarchy(); };
    if (status)
        isBusy.Set(host);
    else if (const auto holder = GetHost(); holder != host && isActive(holder) && isActive(host))
        return;
    else
        isBusy.UnsetAll();
    SceneController::RequestMatchSearch();
}

Ref<GemController> CellController::GetHost() const
{
    return isBusy.GetHost();
}

void CellController::ChangeBusy(const Ref<CellController>& cell1, const Ref<CellController>& cell2)
{
    // The first cell's state is saved because the next `SetBusy` overwrites it. Neither cell may
    // be null.
    const bool wasBusy = cell1->busy();
    const auto formerHost = cell1->GetHost();
    cell1->SetBusy(cell2->busy(), cell2->GetHost());
    cell2->SetBusy(wasBusy, formerHost);
}

bool CellController::CanHaveGem(const std::string& namebase) const
{
    const auto isThatName = [&](const std::string& prohibited) {
        // Only the candidate's name is lowered, so a prohibited name with a capital would never
        // match. Whole names are compared, not prefixes. The `unsigned char` parameters keep
        // `std::tolower` defined for bytes above 127.
        return std::ranges::equal(prohibited, namebase, [](unsigned char a, unsigned char b) { return a == std::tolower(b); });
    };
    return isGemmed && !blocked() && std::ranges::none_of(prohibitedEntities, isThatName);
}

bool CellController::CanGetFrom(Direction from) const
{
    // The source must be able to post towards this cell: for `UpLeft` it needs `DownRight` among
    // its fall directions. Whether this cell has room is not tested here; `canGet` answers that.
    const auto source = cellAroundPathway.GetCellAroundOneStepped(from);
    if (!source || !source->CanPostTo(OppositeDirection(from)))
        return false;
    const auto gem = board->GetGem(source);
    // A straight fall and a slide depend on different permissions of the object.
    return gem && (from == Direction::Up ? gem->isCanMoveDown : gem->isCanMoveSide);
}

bool CellController::CanGetFromSide(Direction from) const
{
    return (from == Direction::UpLeft || from == Direction::UpRight) && CanGetFrom(from);
}

bool CellController::CanBeChanged(bool ignoreChangeFlag) const
{
    // The busy flag plays no part in this answer.
    return isGemmed && !blocked() && (ignoreChangeFlag || !isChange.Get());
}

bool CellController::CanBeChanged(Direction direction, bool ignoreChangeFlag) const
{
    // The neighbour is null where a wall or portal cuts the side. `None` leads back to this very
    // cell, which the comparison below rejects.
    const auto neighbour = cellAroundForChange.GetCellAroundOneStepped(direction);
    return neighbour && neighbour != this && CanBeChanged(ignoreChangeFlag);
}

std::shared_ptr<GenerationChance> CellController::generationChance() const
{
    // Null if the cell has no chances of its own and no board, so callers must allow for that.
    return generationChanceController || !board ? generationChanceController : board->generationChance;
}

std::string CellController::gemToInstantiate() const
{
    return queueOfGems.empty() ? "" : queueOfGems.front();
}

std::string CellController::PopGemToInstantiate()
{
    // The name is copied before the queue moves on. With an empty queue this returns an empty name
    // and removes nothing.
    std::string name = gemToInstantiate();
    ChangeGemToGenerate();
    return name;
}

void CellController::ChangeGemToGenerate()
{
    if (!queueOfGems.empty())
        queueOfGems.erase(queueOfGems.begin());
}

void CellController::AddToQueueOfGems(const std::string& name)
{
    // An empty name is what `gemToInstantiate` returns for "no scripted drop", so it must not
    // enter the queue.
    if (!name.empty())
        queueOfGems.push_back(name);
}

Ref<GemController> CellController::gemFromOtherBoard() const
{
    return queueOfGemsFromOtherBoard.empty() ? nullptr : queueOfGemsFromOtherBoard.front();
}

Ref<GemController> CellController::PopGemFromGemListFromOtherBoard()
{
    auto gem = gemFromOtherBoard();
    if (!queueOfGemsFromOtherBoard.empty())
        queueOfGemsFromOtherBoard.erase(queueOfGemsFromOtherBoard.begin());
    return gem;
}

void CellController::AddGemToGemListFromOtherBoard(const Ref<GemController>& gem)
{
    queueOfGemsFromOtherBoard.push_back(gem);
}

void CellController::AddGemsToGemListFromOtherBoard(const std::vector<Ref<GemController>>& gems)
{
    queueOfGemsFromOtherBoard.insert(queueOfGemsFromOtherBoard.end(), gems.begin(), gems.end());
}

void CellController::AddToBorders(Direction side, const Ref<BorderController>& border)
{
    // There is one entry per side: a second wall on the same side replaces the first in the list.
    // The wall must not be null, as its coordinates are set below.
    if (const auto earlier = std::ranges::find(borders, side, &SideBorder::side); earlier != borders.end())
        earlier->border = border;
    else
        borders.push_back({side, border});
    border->SetCoords(column, row);
}

CellController::Borders CellController::GetBorders() const
{
    Borders standing;
    for (const auto& entry : borders)
        if (auto border = GetBorder(entry.side))
            standing.push_back(std::move(border));
    return standing;
}

Ref<BorderController> CellController::GetBorder(Direction side) const
{
    const auto entry = std::ranges::find(borders, side, &SideBorder::side);
    // An entry can outlast its wall, so a wall that no longer stands is reported as none.
    return entry != borders.end() && entry->border && entry->border->standing() ? entry->border : nullptr;
}

TrackedCoroutine CellController::DamageBorders(KindBomb type, const Borders& ignoredBorders)
{
    return StartCoroutine(DamageBordersCoroutine(type, ignoredBorders));
}

// The ignored walls are taken by value, so the coroutine holds its own copy. A reference could
// dangle once it suspends, since the default argument of `DamageBorders` is a temporary.
Routine CellController::DamageBordersCoroutine(KindBomb type, Borders ignoredBorders)
{
    // Tests the raw list rather than the standing walls, so a cell whose listed walls have all
    // fallen still goes on to the fog step.
    if (borders.empty())
        co_return;

    // All crushes are started before the first is awaited, so the walls break together and not one
    // after another.
    std::vector<TrackedCoroutine> crushes;
    for (const auto& border : GetBorders())
        if (std::ranges::count(ignoredBorders, border) == 0)
            if (const auto crush = border->Crush(type))
                crushes.push_back(crush);
    for (const auto& crush : crushes)
        co_await crush;

    // Fog joins up across an edge that has lost its wall.
    for (const auto& cover : myCovers)
        if (const auto fog = cover.As<FogController>(); fog && !fog->destroyed())
            fog->UpdateOwnAndNeighbourSprites();
}

void CellController::AddCover(const Ref<CoverCellController>& cover)
{
    // A cover listed twice would take each hit twice.
    if (std::ranges::count(myCovers, cover) == 0)
        myCovers.push_back(cover);
}

void CellController::RemoveCover(const Ref<CoverCellController>& cover)
{
    std::erase(myCovers, cover);
}

// Walks by index from the end and checks the size again at each step. With covers A, B, C, if
// hitting C removes both B and C, index 1 is out of range and skipped, and A is still hit.
void CellController::DamageCover(const Ref<GemController>& gem)
{
    // A cover that is hit may take itself off the list.
    for (std::size_t i = myCovers.size(); i-- > 0;)
        if (const auto cover = i < myCovers.size() ? myCovers[i] : nullptr)
            cover->Damage(gem);
}

Ref<SceneObject> CellController::SetSelectMarker(const Ref<GemController>& gem)
{
    const auto source = CellEffectTemplate("SelectMarker");
    if (!source)
        return nullptr;
    // A new marker is made at each call and the cell keeps no reference to it, so the caller has
    // to remove it. The object must not be null, as its depth places the marker.
    const auto marker = Instantiate(source);
    marker->SetPosition(Vec3(Vec2(Owner().Position()), gem->Owner().Position().z + selectMarkerDepth));
    return marker;
}

void CellController::SetCollectMarker()
{
    // The marker is made once, but `Init` runs on it at every call.
    if (!collectMarker)
        collectMarker = MakeCellEffect<CollectMarkerController>("CollectMarker", OwnerRef());
    if (collectMarker)
        collectMarker->Init(this);
}

void CellController::PlayCollectMarker()
{
    if (collectMarker)
        collectMarker->Play(true);
}

void CellController::HideCollectMarker(float time)
{
    if (collectMarker)
        collectMarker->Fading(time, 0.0f, false);
}

void CellController::ActivateLight(bool isAlways, int levelAlpha)
{
    // There may be no light: `Init` makes none for a hole, and none appears if the template is
    // missing.
    if (!cellLight)
        return;
    // `InitCellLight` leaves the light object inactive, so it is switched on before it is told to
    // shine.
    cellLight->Owner().SetActive(true);
    cellLight->Activate(isAlways, levelAlpha);
}

void CellController::FlashLight(float time, float proportion, int levelAlpha)
{
    if (!cellLight)
        return;
    cellLight->Owner().SetActive(true);
    cellLight->Activate(time, proportion, false, levelAlpha);
}

void CellController::DeactivateLight()
{
    // The object is not switched off here; the light is only told to end.
    if (cellLight)
        cellLight->Disactive();
}

TrackedCoroutine CellController::LaunchGravityHint()
{
    // Null when the cell has no hint.
    return gravityHint ? gravityHint->Launch() : nullptr;
}

}

// An explicit instantiation may be defined only once in a program, so it stands here and not in
// the header.
template class engine::Registered<game::CellController>;
