#pragma once

#include "core/geometry/PointInArray.h"
#include "core/geometry/Quadrangle.h"
#include "map/areas/ChangeMapPoint.h"
#include "map/areas/PathNode.h"
#include "map/areas/PositionCalculator.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Collider2D;
class Tilemap;
}

namespace game
{
class BehavioursContainer;
class CharacterBaseScriptController;
class FogLocationController;
class FogOnMapContainer;

/// Where the clouds of one fog cell come: how much nearer than the cell they sort, and the share of a whole cloud they
/// make there.
struct FogCellPlace
{
    float lift = 0.0f;
    float share = 1.0f;
};

/// One area of the map: its isometric grid of cells and sub-cells, its exits, its fog and darkness, and whether the
/// player may enter it yet.
class PartMapController final : public Component
{
public:
    static void Describe(Description<PartMapController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Builds the cells from the passability, fine and fog maps, the exits and the fog.
    void Init();
    /// The reduced build of the editing tools: cells and bounds, no exits and no fog.
    void InitInEditor();

    bool Contains(PointInArray cell) const { return mapArray.contains(cell); }
    bool TryGetTile(PointInArray cell, PathNode*& tile);
    PathNode* GetTile(PointInArray cell);
    /// The cell (or with getPartPoint the fine coordinate) under the point; (0, 0) when none.
    PointInArray GetPointInArray(Vec3 position, bool checkAvailable, bool getPartPoint = false);
    /// The cell (or sub-cell) under the point; none when no cell of the area holds it.
    std::optional<PointInArray> FindPointInArray(Vec3 position, bool checkAvailable, bool getPartPoint = false);
    /// The cell under the point, else the nearest clear cell around it.
    PointInArray GetPointInArrayAround(Vec3 position, bool checkAvailable);
    /// (0, 0, 0) when there is no such cell or sub-cell.
    Vec3 GetPointInXY(int x, int y, bool getPartPoint = false);
    /// The next figure placed on the cell takes its next spot.
    void TakePlace(int x, int y);
    int GetPlaceCount(int x, int y);
    /// The cell exists and is clear.
    bool GetPlace(int x, int y);
    void SetNotPath(int x, int y, bool partPoint);
    void SetPath(int x, int y, bool partPoint);
    /// The figures standing on the cell; tells the cell's listeners.
    int GetPeople(int x, int y);
    bool CheckTargetMap(const std::string& mapName) const { return connectorList.contains(mapName); }
    /// The doors in the order the area lists them, then any added since, by name.
    std::vector<std::pair<std::string, PointInArray>> ConnectorsInOrder() const;
    PointInArray GetOutMapPosition(const std::string& targetMapName);
    float GetTranslateZ();
    Vec2 getMaxXY();
    Vec3 getMinXY();
    /// Upper bounds exclusive; (0, 0) and an error when a map is missing.
    std::pair<int, int> GetXRange();
    std::pair<int, int> GetYRange();

    /// Opens the area to the player.
    void Activate();
    /// Loads or unloads what the area shows, and pauses or wakes its figures.
    void SetVisibility(bool visible);
    void SetVisible();
    void SetInvisible();
    void SetVisible(bool load);
    void CheckTransform();
    void ShowHidePassMap();
    Vec3 GetMouseWorldPosition(Vec2 screenPoint);

    void InitFog(bool instantly);
    /// For a fog cell of an area whose cells run from `lowest` up to, not including, `end`.
    static FogCellPlace FogPlaceOf(PointInArray cell, Vec2i lowest, Vec2i end);
    Ref<FogLocationController> CreateFogContainer();
    void DeleteFog(bool instantly);
    void DeleteFog(float seconds, float speedDivider, Vec3 position, bool instantly);
    void DeleteFog(float seconds, float speedDivider, Vec3 position, float radius, bool instantly);
    void EnableFog(bool fog, bool instantly);
    void EnableFog(bool fog, bool instantly, float seconds, float speedDivider, Vec3 position,
                   std::optional<float> radius = std::nullopt);
    void DispelFogOnRadius(float x, float y, float radius, bool instantly, float seconds);
    void DispelEffects(bool useDark, bool useFog, bool instantly);
    void DispelEffects(bool useDark, bool useFog, bool instantly, float seconds, float speedDivider, Vec3 position,
                       std::optional<float> radius = std::nullopt);
    void FormEffects(bool useDark, bool useFog, bool instantly);
    void SetActiveFogLayer(bool enable);
    void SetFogRadius(float radius) { fogRadius = radius; }

    /// Fades the area to grey (enable) or back to white.
    void EnableDark(bool enable, bool instantly);
    /// The same over a time of the caller's: a room that opens lights up as long as its fog takes to part.
    void FadeDark(bool enable, float seconds);
    void SetDark(float darkValue);
    void SetDark(float darkValue, const std::vector<Ref<SpriteRenderer>>& sprites, const std::vector<Ref<Renderer>>& meshes,
                 const std::vector<Ref<CharacterBaseScriptController>>& characters);
    Routine SetDark(float darkValue, float time);
    /// Restores the saved brightness.
    void SetColor();

    static constexpr const char* fogDisableSuffix = "_fog_disable";
    static constexpr const char* colorSuffix = "_color";
    static constexpr float darkGrey = 0.5f;

    std::unique_ptr<PositionCalculator> calculator;
    /// The cells, in the order they were made.
    std::map<PointInArray, std::unique_ptr<PathNode>> mapArray;
    std::vector<PointInArray> mapArrayOrder;
    /// By fine coordinate.
    std::map<PointInArray, PathNodePart*> mapArrayPart;
    Ref<FogLocationController> fogLayer;
    Ref<FogOnMapContainer> fogOnMapContainer;
    std::map<std::string, PointInArray> connectorList;
    /// The names of connectorList in the order of changeMapInEditor.
    std::vector<std::string> connectorOrder;
    std::vector<ChangeMapPoint> changeMapInEditor;
    Ref<Tilemap> passMap;
    Ref<Tilemap> passMapParts;
    Ref<Tilemap> fogMap;
    std::vector<Ref<PartMapController>> partMapControllers;
    /// Enabled exactly while the area is closed.
    Ref<Collider2D> disableMask;
    Ref<SceneObject> zeroTilePoint;
    bool isLoad = true;
    /// Open before the story opened any: the street and the garden.
    bool openFromStart = false;
    bool inCameraVisible = false;
    bool isFog = true;
    AssetRef<BehavioursContainer> behavioursContainer;
    float colorValue = 1.0f;
    int xMax = 40;
    int yMax = 40;
    float fogRadius = 0.0f;
    bool isFogInitialized = false;
    std::optional<Quadrangle> visionQuad;
    Vec2 centerPosition{0.0f};
    float maxDistance = 0.0f;
    bool isLightweight = false;

private:
    void InCameraVisible(const std::vector<std::any>& corners);
    /// Round the corner cells of the area's bounds, widened by a margin.
    void BuildVisionQuad();
    /// The cell, made blocked with its nine sub-cells when the area has none there yet.
    PathNode& CellAt(PointInArray cell);
    /// Scans the passability and fine maps, and the fog map when asked.
    void BuildCells(bool withFog);
    /// Along x (0) or y (1).
    std::pair<int, int> Range(int axis);
    /// A sub-cell's own flag, or one block more or less on the cell.
    void SetBlocked(int x, int y, bool partPoint, bool blocked);
};

}
