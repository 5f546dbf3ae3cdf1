// An area's fog, formed over its fog cells and dispelled by the story, and its darkness, which greys what it shows and
// tells its figures to darken too.
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "core/services/EventManager.h"
#include "engine/figure/Figure.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "map/areas/PartMapController.h"
#include "map/fog/FogLocationController.h"
#include "state/GameState.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
constexpr const char* fogTemplateName = "FogOnMap";
constexpr float darkFadeSeconds = 2.0f;
/// A cloud sorts nearer than its cell: by two steps of depth for each row of the area's own cells between the cell and
/// the viewer, less half a step, so that it lies over what stands on the area and under whatever stands on the ground
/// next door that its width can reach (two cells to either side); at least half a step.
constexpr float fogLiftLeast = 0.5f;
constexpr float fogLiftPerRow = 2.0f;
/// The share of a whole cloud on the area's edge, and what each cell further in adds.
constexpr float fogEdgeShareLeast = 0.45f;
constexpr float fogEdgeSharePerRing = 0.3f;
/// How an area that is still closed looks before the story has darkened or lit it.
constexpr float closedAreaBrightness = 0.65f;

const Color areaWhite{1.0f, 1.0f, 1.0f, 1.0f};

Color Grey(float value)
{
    return {value, value, value, 1.0f};
}

/// Something of the area that darkens: a sprite, a figure or a tile map, and the colours it goes between.
struct Tint
{
    Ref<Component> target;
    Color from;
    Color to;
};

void Paint(const Ref<Component>& target, Color color)
{
    if (const auto sprite = target.As<SpriteRenderer>())
        sprite->color = color;
    else if (const auto figure = target.As<Figure>())
        figure->color = color;
    else if (const auto tiles = target.As<Tilemap>())
        tiles->color = color;
}

/// Linear, as the other colour fades; a time of 0 or less paints the end at once.
Routine FadeTints(std::vector<Tint> tints, float time)
{
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        for (const Tint& tint : tints)
            if (tint.target)
                Paint(tint.target, Lerp(tint.from, tint.to, elapsed / time));
        co_await NextFrame();
    }
    for (const Tint& tint : tints)
        if (tint.target)
            Paint(tint.target, tint.to);
}

std::vector<Ref<CharacterBaseScriptController>> DirectorsCharacters()
{
    const auto& director = Controllers::stageDirector;
    return director
               ? std::vector<Ref<CharacterBaseScriptController>>(director->characterList.begin(), director->characterList.end())
               : std::vector<Ref<CharacterBaseScriptController>>{};
}

/// Tells a figure to darken to the value over the time, as its own animation.
void DarkenFigure(const CharacterBaseScriptController& character, float time, float value)
{
    EventManager::Invoke("PlayAnimation", std::any(ScriptsPriority::Main), std::any(character.Owner().Name()),
                         std::any(std::string("SetDark")), std::any(false), std::any(time), std::any(value));
}
}

FogCellPlace PartMapController::FogPlaceOf(PointInArray cell, Vec2i lowest, Vec2i end)
{
    // Cells toward the viewer lie at lower x and y; each row of them is two steps of depth nearer.
    const int towardViewer = std::max(0, std::min(cell.x - lowest.x, cell.y - lowest.y));
    const int fromEdge = std::max(0, std::min({cell.x - lowest.x, end.x - 1 - cell.x, cell.y - lowest.y, end.y - 1 - cell.y}));
    return {std::max(fogLiftPerRow * static_cast<float>(towardViewer) - fogLiftLeast, fogLiftLeast),
            std::min(fogEdgeShareLeast + fogEdgeSharePerRing * static_cast<float>(fromEdge), 1.0f)};
}

void PartMapController::InitFog(bool /*instantly*/)
{
    if (!isFog || isFogInitialized)
        return;
    if (!fogLayer)
        fogLayer = CreateFogContainer();
    if (fogLayer)
    {
        // Formed again, the fog starts from its cells afresh rather than adding them a second time.
        fogLayer->positions.clear();
        fogLayer->shares.clear();
        const auto [left, right] = GetXRange();
        const auto [bottom, top] = GetYRange();
        for (const PointInArray cell : mapArrayOrder)
            if (const PathNode* node = GetTile(cell); node && node->isFog)
            {
                const FogCellPlace place = FogPlaceOf(cell, {left, bottom}, {right, top});
                fogLayer->AddPositon(node->Position - Vec3(0.0f, 0.0f, place.lift), place.share);
            }
        // The clouds rise from the fog cells and show over the whole of the closed area, up to its rim and its walls,
        // but never over the open ground beside it.
        std::vector<Vec3> area;
        for (int x = left; x < right; ++x)
            for (int y = bottom; y < top; ++y)
                area.push_back(calculator->Get(x, y));
        fogLayer->MaskCells(area);
        fogLayer->Enable(centerPosition);
    }
    isFogInitialized = true;
}

Ref<FogLocationController> PartMapController::CreateFogContainer()
{
    const auto source =
        AssetBundlesManager::instance()->LoadResource<FogLocationController>(Bundles::Location::all(), fogTemplateName);
    if (!source)
        return nullptr;
    const auto copy = Instantiate(source->OwnerRef(), OwnerRef());
    copy->SetLocalPosition(Vec3(0.0f));
    copy->SetName(fogTemplateName);
    return copy->GetComponent<FogLocationController>();
}

void PartMapController::DeleteFog(bool instantly)
{
    GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, true);
    if (fogLayer)
        fogLayer->Disappear(instantly);
    isFogInitialized = false;
}

void PartMapController::DeleteFog(float seconds, float speedDivider, Vec3 position, bool instantly)
{
    GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, true);
    if (fogLayer)
        fogLayer->CircleDisappear(position, seconds, speedDivider, instantly);
    isFogInitialized = false;
}

void PartMapController::DeleteFog(float seconds, float speedDivider, Vec3 position, float radius, bool instantly)
{
    GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, true);
    if (fogLayer)
        fogLayer->CircleDisappear(position, seconds, speedDivider, radius, instantly);
    isFogInitialized = false;
}

void PartMapController::EnableFog(bool fog, bool instantly)
{
    isFog = fog;
    if (fog)
    {
        GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, false);
        InitFog(instantly);
    }
    else
        DeleteFog(instantly);
}

void PartMapController::EnableFog(bool fog, bool instantly, float seconds, float speedDivider, Vec3 position,
                                  std::optional<float> radius)
{
    isFog = fog;
    if (fog)
    {
        GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, false);
        InitFog(instantly);
    }
    else if (radius)
        DeleteFog(seconds, speedDivider, position, *radius, instantly);
    else
        DeleteFog(seconds, speedDivider, position, instantly);
}

void PartMapController::DispelFogOnRadius(float x, float y, float radius, bool instantly, float seconds)
{
    isFog = false;
    if (fogLayer)
        fogLayer->Disappear(x, y, radius, instantly, seconds);
}

void PartMapController::DispelEffects(bool useDark, bool useFog, bool instantly)
{
    if (useDark)
        EnableDark(false, instantly);
    if (useFog)
    {
        isFog = false;
        DeleteFog(instantly);
    }
}

void PartMapController::DispelEffects(bool useDark, bool useFog, bool instantly, float seconds, float speedDivider, Vec3 position,
                                      std::optional<float> radius)
{
    if (useDark)
        EnableDark(false, instantly);
    if (!useFog)
        return;
    isFog = false;
    if (radius)
        DeleteFog(seconds, speedDivider, position, *radius, instantly);
    else
        DeleteFog(seconds, speedDivider, position, instantly);
}

void PartMapController::FormEffects(bool useDark, bool useFog, bool instantly)
{
    if (useDark)
        EnableDark(true, instantly);
    if (useFog)
    {
        isFog = true;
        GameState::SetGlobalVariable(Owner().Name() + fogDisableSuffix, false);
        InitFog(instantly);
    }
}

void PartMapController::EnableDark(bool enable, bool instantly)
{
    FadeDark(enable, instantly ? 0.0f : darkFadeSeconds);
}

void PartMapController::FadeDark(bool enable, float seconds)
{
    const Color target = enable ? Grey(darkGrey) : areaWhite;
    colorValue = enable ? darkGrey : 1.0f;
    GameState::SetFloatGlobalVariable(Owner().Name() + colorSuffix, colorValue);
    const float time = std::max(seconds, 0.0f);

    std::vector<Tint> tints;
    Color lastSprite = enable ? areaWhite : Grey(darkGrey);
    for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>())
    {
        tints.push_back({sprite, sprite->color, target});
        lastSprite = sprite->color;
    }
    for (const auto& figure : Owner().GetComponentsInChildren<Figure>())
        tints.push_back({figure, lastSprite, target});
    for (const auto& tiles : Owner().GetComponentsInChildren<Tilemap>())
        tints.push_back({tiles, tiles->color, target});
    StartCoroutine(FadeTints(std::move(tints), time));

    for (const auto& character : DirectorsCharacters())
        if (character && character->currentMapName == Owner().Name())
            DarkenFigure(*character, time, colorValue);
}

void PartMapController::SetDark(float darkValue)
{
    SetDark(darkValue, {}, {}, DirectorsCharacters());
}

void PartMapController::SetDark(float darkValue, const std::vector<Ref<SpriteRenderer>>& sprites,
                                const std::vector<Ref<Renderer>>& meshes,
                                const std::vector<Ref<CharacterBaseScriptController>>& characters)
{
    const Color color = Grey(darkValue);
    GameState::SetFloatGlobalVariable(Owner().Name() + colorSuffix, darkValue);
    for (const auto& sprite : sprites.empty() ? Owner().GetComponentsInChildren<SpriteRenderer>() : sprites)
        if (sprite)
            sprite->color = color;
    if (meshes.empty())
        for (const auto& figure : Owner().GetComponentsInChildren<Figure>())
            figure->color = color;
    else
        for (const auto& mesh : meshes)
            if (mesh)
                Paint(mesh, color);
    for (const auto& character : characters.empty() ? DirectorsCharacters() : characters)
        if (character && character->currentMapName == Owner().Name())
            character->SetDark(darkValue);
}

Routine PartMapController::SetDark(float darkValue, float time)
{
    const auto sprites = Owner().GetComponentsInChildren<SpriteRenderer>();
    if (sprites.empty())
        co_return;
    const std::string key = Owner().Name() + colorSuffix;
    const auto saved = GameState::GetFloatGlobalVariable(key);
    const Color start = saved ? Grey(*saved) : areaWhite;
    const Color target = Grey(darkValue);

    std::vector<Ref<Component>> painted(sprites.begin(), sprites.end());
    for (const auto& figure : Owner().GetComponentsInChildren<Figure>())
        painted.emplace_back(figure);
    for (const auto& tiles : Owner().GetComponentsInChildren<Tilemap>())
        painted.emplace_back(tiles);
    for (const auto& character : DirectorsCharacters())
        if (character && character->currentMapName == Owner().Name())
            DarkenFigure(*character, time, darkValue);

    for (float elapsed = 0.0f; elapsed <= time; elapsed += Time::Delta())
    {
        for (const auto& target : painted)
            if (target)
                Paint(target, Lerp(start, Grey(darkValue), time > 0.0f ? elapsed / time : 1.0f));
        co_await NextFrame();
    }
    for (const auto& each : painted)
        if (each)
            Paint(each, target);
    GameState::SetFloatGlobalVariable(key, darkValue);
}

void PartMapController::SetColor()
{
    if (auto saved = GameState::GetFloatGlobalVariable(Owner().Name() + colorSuffix))
    {
        // Older games opened a room by parting its fog alone and kept it at the closed dimness: an open room clear of
        // its fog at that dimness takes its light.
        if (isLoad && std::abs(*saved - closedAreaBrightness) < 0.001f &&
            GameState::GetGlobalVariable(Owner().Name() + fogDisableSuffix))
            saved = 1.0f;
        StartCoroutine(SetDark(*saved, -1.0f));
        colorValue = *saved;
    }
    else
        StartCoroutine(SetDark(isLoad ? 1.0f : closedAreaBrightness, -1.0f));
}

}
