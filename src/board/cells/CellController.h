#pragma once

#include "board/cells/CellAround.h"
#include "board/cells/CellTrigger.h"
#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/flags/SimpleFlag.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/UpdateManager.h"
#include "covers/portals/PortalCellController.h"

namespace game
{

class BorderController;
class CellLightController;
class CollectMarkerController;
class CoverCellController;
class GemController;
class GenerationChance;
class GravityHintController;
class CellPartner;
struct CellMarkerTileMap;
struct DirectionMarkerTileMap;
struct FallDirectionTileMap;
struct TriggerMarkerTileMap;
enum class KindBomb;

/// One cell of a board: what stands on and around it, and whether an object may enter, leave or be swapped out of it.
class CellController : public CustomSceneBehaviour, public InfoOwner, public BoardConnecter, public IObserverModified<int>
{
public:
    using Borders = std::vector<Ref<BorderController>>;

    static constexpr int framesBeforeUpdate = 30;
    static constexpr float isChangeTimeout = 10.0f;

    static void Describe(Description<CellController>& d);
    CellController();

    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;
    std::string ToString() const;

    // Set-up

    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    /// Cells are only ever loaded with their board.
    void IncludeOnBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void IncludeOnBoard(const Ref<SceneObject>&, bool) override {}
    void AddToBoard(int, int, const Ref<SceneObject>&, bool) override {}
    virtual void ConnectToContainer(const Ref<SceneObject>& container);
    /// Runs once all cells of the board exist, and before walls and portals are attached.
    virtual void Init(int column, int row);

    void GetPropertiesFromMarker(const CellMarkerTileMap& marker);
    void GetFallDirectionFromMarker(const FallDirectionTileMap& marker);
    void GetTriggersFromMarker(const TriggerMarkerTileMap& marker);
    /// For the cells at the tip of a gravity arrow.
    void GetDirectionInputFromMarker(const DirectionMarkerTileMap& marker);
    /// For the other cells of the arrow.
    void GetDirectionOutputFromMarker(const DirectionMarkerTileMap& marker);

    // Place

    Vec2i coordinates() const { return {column, row}; }
    void SetCoordinates(int column, int row);
    /// Moves it to a world position, at the depth of its container.
    void SetPosition(float x, float y);
    bool ContainsPoint(Vec2 point) const;

    // State

    bool gemmed() const { return isGemmed; }
    bool blocked() const { return isBlocked.Get(); }
    bool busy() const { return isBusy.Get(); }
    bool generating() const;
    bool collecting() const;
    bool canProduceGem() const;

    virtual void SetGemmed(bool status) { isGemmed = status; }
    void SetIsGenerate(bool status) { isGenerate = status; }
    void SetIsCollectable(bool status) { isCollectable = status; }
    virtual void SetBlocked(bool status, const Ref<Component>& sender);
    virtual void SetChange(bool enabled, const Ref<CellController>& host);
    void UnsetChange();
    /// An object that leaves frees the cell, unless another has taken it meanwhile. Without a host it is always freed.
    virtual void SetBusy(bool status, const Ref<GemController>& host);
    Ref<GemController> GetHost() const;
    static void ChangeBusy(const Ref<CellController>& cell1, const Ref<CellController>& cell2);
    virtual void UpdateFlags(float deltaTime);

    // What objects may do here. Falls are named along the cell's gravity.

    bool canPost() const { return isGemmed && !isEmpty && !blocked(); }
    bool canGet() const { return isGemmed && !busy() && !blocked() && !isChange.Get(); }
    bool CanHaveGem(const std::string& namebase) const;
    bool CanPostTo(Direction direction) const { return canPost() && fallDirection.ContainsDirection(direction); }
    bool CanPostDown() const { return CanPostTo(Direction::Down); }
    bool CanPostDownLeft() const { return CanPostTo(Direction::DownLeft); }
    bool CanPostDownRight() const { return CanPostTo(Direction::DownRight); }
    bool CanGetFromUp() const { return CanGetFrom(Direction::Up); }
    bool CanGetGemFromLeftUp() const { return CanGetFrom(Direction::UpLeft); }
    bool CanGetGemFromRightUp() const { return CanGetFrom(Direction::UpRight); }
    bool CanGetGem() const { return CanGetFromUp() || CanGetGemFromLeftUp() || CanGetGemFromRightUp(); }
    bool CanGetFromSide(Direction from) const;
    virtual bool CanBeChanged(bool ignoreChangeFlag) const;
    /// The neighbour's own state is the caller's to test.
    virtual bool CanBeChanged(Direction direction, bool ignoreChangeFlag) const;

    // What comes next in a generating cell

    /// Its own chances, or else the board's.
    std::shared_ptr<GenerationChance> generationChance() const;
    /// The next scripted drop; empty when there is none.
    std::string gemToInstantiate() const;
    std::string PopGemToInstantiate();
    void ChangeGemToGenerate();
    void AddToQueueOfGems(const std::string& name);
    Ref<GemController> gemFromOtherBoard() const;
    Ref<GemController> PopGemFromGemListFromOtherBoard();
    void AddGemToGemListFromOtherBoard(const Ref<GemController>& gem);
    void AddGemsToGemListFromOtherBoard(const std::vector<Ref<GemController>>& gems);

    // Walls and covers

    void AddToBorders(Direction side, const Ref<BorderController>& border);
    Borders GetBorders() const;
    Ref<BorderController> GetBorder(Direction side) const;
    /// Whether a wall stands on that side.
    bool IsAbandonedDirection(Direction side) const { return static_cast<bool>(GetBorder(side)); }
    virtual TrackedCoroutine DamageBorders(KindBomb type, const Borders& ignoredBorders = {});
    void AddCover(const Ref<CoverCellController>& cover);
    void RemoveCover(const Ref<CoverCellController>& cover);
    /// Hits every cover, the topmost first.
    virtual void DamageCover(const Ref<GemController>& gem);

    // Markers and light

    Ref<SceneObject> SetSelectMarker(const Ref<GemController>& gem);
    void SetCollectMarker();
    void PlayCollectMarker();
    void HideCollectMarker(float time);
    void ActivateLight(bool isAlways, int levelAlpha);
    void FlashLight(float time, float proportion, int levelAlpha);
    void DeactivateLight();
    TrackedCoroutine LaunchGravityHint();

    // Display. A cell's partners are its covers, the object that stands on it, frame pieces, walls, collect marker and portals.

    /// Shows the dark (1) or the light (2) tile of the chequer.
    void SetSprite(int type);
    int typeSprite() const { return spriteType; }
    bool hide() const;
    void Display(bool enabled);
    Color GetColor() const;
    void SetColor(Color color);
    void AddFrameToList(const Ref<SceneObject>& frame);
    virtual void SetMask();
    void EnableMask(bool enabled);
    virtual void SetAlphaLevel(float alpha, bool withPartner);
    virtual TrackedCoroutine StartFading(float time, float targetAlpha, bool withPartner, bool smooth);
    virtual TrackedCoroutine StartFading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);
    virtual Routine FadingCoroutine(float time, float targetAlpha, bool withPartner, bool smooth);
    virtual Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);
    /// Fades the cell and its frame out; what lies on it goes in half the time.
    Routine Fading(float time);
    Routine FadeFrames(float time);
    /// Only a river cell has one.
    virtual void HideBoat(float) {}

    int column = -1;
    int row = -1;
    Ref<BoardController> board;

    bool isGenerate = false;
    bool isCollectable = false;
    /// A hole in the board.
    bool isEmpty = false;
    /// It can hold objects.
    bool isGemmed = false;

    SingleSimpleFlag<GemController> isBusy{"isBusy"};
    SimpleFlag<Component> isBlocked{"isBlocked"};
    SimpleFlag<CellController> isChange{"isChange"};

    CellAround cellAroundInFact{*this};
    CellAroundForChange cellAroundForChange{*this};
    CellAroundPathway cellAroundPathway{*this};
    CellAroundForMatch cellAroundForMatch{*this};

    /// Both are there from `Init` on.
    std::optional<CellPostTrigger> postTrigger;
    std::optional<CellGetTrigger> getTrigger;
    CellFallDirection fallDirection;
    /// The gravity with which objects enter and leave; the two differ at a bend.
    Direction inputDirection = Direction::None;
    Direction outputDirection = Direction::None;

    /// The scripted drops, separated by spaces.
    std::string listOfGems;
    /// In lower case.
    std::vector<std::string> prohibitedEntities;
    std::shared_ptr<GenerationChance> generationChanceController;
    /// The cell above, where that belongs to another board.
    Ref<CellController> neighbourCellFromOtherBoard;

    PortalCellController portalManager;
    std::vector<Ref<CoverCellController>> myCovers;
    /// What else stands on it, as a potion.
    Ref<CellPartner> partner;

    Ref<SpriteRenderer> mySpriteRenderer;
    Ref<SpriteMask> mask;
    Ref<CellLightController> cellLight;
    Ref<CollectMarkerController> collectMarker;
    Ref<GravityHintController> gravityHint;

private:
    struct SideBorder
    {
        Direction side;
        Ref<BorderController> border;
    };

    void InitCellLight();
    void InitTriggersIfNeed(const CellAround* pathway);
    void CreateQueueOfGems();
    void DropStaleBusyFlag();
    bool CanGetFrom(Direction from) const;
    void SetFramesColor(Color color);
    std::vector<TrackedCoroutine> StartPartnerFades(float time, float startAlpha, float targetAlpha, bool smooth);
    Routine DamageBordersCoroutine(KindBomb type, Borders ignoredBorders);

    std::vector<SideBorder> borders;
    std::vector<Ref<SpriteRenderer>> framesSprites;
    std::vector<std::string> queueOfGems;
    std::vector<Ref<GemController>> queueOfGemsFromOtherBoard;
    TrackedCoroutine fadingCoroutine;
    int busyStayCount = 0;
    int spriteType = 1;
};

}
