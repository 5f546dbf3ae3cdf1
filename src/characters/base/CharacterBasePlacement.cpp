#include "characters/appearance/BaseAppearance.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PositionCalculator.h"
#include "objects/CharacterOrObject.h"
#include "story/script/ActionScript.h"
#include "ui/system/WindowManager.h"

// Setting a figure up on a cell of its area, and placing it there.

namespace game
{
namespace
{

/// A speaking figure's tap area: a cell wide and four cell heights tall, standing on its feet.
constexpr float tapAreaHeightInCells = 4.0f;

}

void CharacterBaseScriptController::Init(const CharacterOrObject& charterOrObject, float engineTileWidth, float engineTileHeight,
                                         bool /*isHideMap*/)
{
    id = charterOrObject.id;
    currentMapName = charterOrObject.mapName.value_or("");
    textureOrAnimationName = charterOrObject.Get(CharacterOrObject::textureName);
    if (currentMapName.empty())
        currentMapName = LocationMapController::defaultPartMapName;
    // The map has put the figure where it stood; its cell follows from there.
    currentPoint = LocationMapController::GetPointInArray(currentMapName, mySceneObject->Position(), false);

    appearancesController = GetComponent<BaseAppearancesController>();
    if (appearancesController)
        appearancesController->ChangeCharacterAppearanceIfNeed(charterOrObject.Get(CharacterOrObject::characterAppearanceName));

    Init(charterOrObject.Get(CharacterOrObject::sortingLayerName), engineTileWidth, engineTileHeight,
         charterOrObject.Get(CharacterOrObject::rotation));
}

void CharacterBaseScriptController::Init(int newId, const std::string& newName, PointInArray tileCoordinates,
                                         float appearDuration, int rotation, const std::string& sortingLayerName,
                                         float engineTileWidth, float engineTileHeight)
{
    if (newId != 0)
        id = newId;
    currentPoint = tileCoordinates;
    textureOrAnimationName = newName;
    Init(sortingLayerName, engineTileWidth, engineTileHeight, static_cast<float>(rotation));

    if (Controllers::stageDirector)
        Controllers::stageDirector->AddCharacter(Ref<CharacterBaseScriptController>(this));

    _isHidden = true;
    // While a window covers the map the figure waits unseen, and comes into sight once the interface has gone.
    if (const auto windows = WindowManager::instance(); windows && windows->IsOpened(true))
        SetColor();
    StartCoroutine(AppearOnceUncovered(appearDuration));
}

Routine CharacterBaseScriptController::AppearOnceUncovered(float appearDuration)
{
    co_await While([] {
        const auto windows = WindowManager::instance();
        return windows && windows->IsOpened(true);
    });
    co_await StartCoroutine(Appear(appearDuration));
}

void CharacterBaseScriptController::Init(const ActionScript& action, const std::string& sortingLayerName, float engineTileWidth,
                                         float engineTileHeight)
{
    Init(action.id, action.name, PointInArray(action.x, action.y), action.seconds, action.rotation, sortingLayerName,
         engineTileWidth, engineTileHeight);
}

void CharacterBaseScriptController::Init(const std::string& /*sortingLayerName*/, float engineTileWidth, float engineTileHeight,
                                         float /*rotation*/)
{
    oneMoveVectorLength = glm::length(Vec2(engineTileWidth, engineTileHeight));
    oneMoveVector = {1.0f / engineTileWidth, 1.0f / engineTileHeight, 0.0f};
    // Figures find each other in their way on a layer of their own.
    mySceneObject->SetLayer(LayerByName(charactersLayer));

    // The content's outline of the figure is its tap area; a speaking figure without one gets a box.
    if (!collider)
        collider = GetComponent<Collider2D>();
    if (isSpeaking && !collider)
    {
        const auto box = mySceneObject->AddComponent<BoxCollider2D>();
        box->size = {engineTileWidth, tapAreaHeightInCells * engineTileHeight};
        box->offset = {0.0f, 1.0f};
        collider = box;
    }
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    if (!appearancesController)
        appearancesController = GetComponent<BaseAppearancesController>();
    if (!shadow)
        if (const auto child = mySceneObject->Find("Shadow"))
            shadow = child->GetComponent<SpriteRenderer>();
    if (shadow)
        defaultShadowAlpha = shadow->color.a;
    if (!isFlying)
        LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
}

void CharacterBaseScriptController::SetPosition(float xEngine, float yEngine, int xTile, int yTile, std::optional<float> savedZ)
{
    PositionCalculator calculator(currentMapName);
    // A figure's own spot on the cell, as the cell form gives it: two figures set down on one cell stand apart.
    Vec3 position = calculator.GetForCharacter(xEngine, yEngine, xTile, yTile);
    if (savedZ && keepSavedZ)
        position.z = *savedZ;
    const Ref<SceneObject> target = myTransform ? myTransform : OwnerRef();
    target->SetPosition(position);
    currentPoint = xTile == 0 && yTile == 0 ? LocationMapController::GetPointInArray(currentMapName, position, false)
                                            : PointInArray(xTile, yTile);
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    HoldStandingPart();
}

void CharacterBaseScriptController::SetPosition(Vec2 enginePosition, PointInArray tileCoordinates)
{
    SetPosition(enginePosition.x, enginePosition.y, tileCoordinates.x, tileCoordinates.y);
}

void CharacterBaseScriptController::SetPosition(int x, int y)
{
    currentPoint = PointInArray(x, y);
    PositionCalculator calculator(currentMapName);
    (myTransform ? myTransform : OwnerRef())->SetPosition(calculator.GetForCharacter(x, y));
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    HoldStandingPart();
}

void CharacterBaseScriptController::SetPosition(float x, float y)
{
    PositionCalculator calculator(currentMapName);
    (myTransform ? myTransform : OwnerRef())->SetPosition({x, y, calculator.GetZ(x, y)});
    currentPoint = LocationMapController::GetPointInArray(currentMapName, {x, y, 0.0f}, false);
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    HoldStandingPart();
}

void CharacterBaseScriptController::HoldStandingPart()
{
    if (isFlying)
        return;
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (!area)
        return;
    PathNode* tile = nullptr;
    if (!area->TryGetTile(currentPoint, tile) || !tile)
        return;
    const Vec3 at = (myTransform ? myTransform : OwnerRef())->Position();
    PathNodePart* nearest = nullptr;
    float best = 0;
    for (const auto& part : tile->parts)
    {
        if (!part || (part->Character() && part->Character().Get() != this))
            continue;
        const Vec3 p = part->Position();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (!nearest || d < best)
        {
            nearest = part.get();
            best = d;
        }
    }
    if (nearest)
        nearest->SetCharacter(Ref<CharacterBaseScriptController>(this));
}

void CharacterBaseScriptController::SetPositionAndRotation(float x, float y, float /*rotation*/, int xInt, int yInt)
{
    SetPosition(x, y, xInt, yInt);
    // Set down on the cell, the figure takes its place there as one set up on it does, so the next one stands beside it.
    if (!isFlying)
        LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
}

void CharacterBaseScriptController::SetPositionAndRotation(int x, int y, float /*rotation*/)
{
    SetPosition(x, y);
}

}
