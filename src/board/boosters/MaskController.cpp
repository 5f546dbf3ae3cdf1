/*
 * Lays a half-transparent mask over the level, shaped by the board's main texture, lights the
 * mortar and the cells it is given, and takes all of it away again. Add copies the mask effect and
 * starts it through Init, and AddLight then lights cells one at a time. Destroy puts the cells out
 * and fades the mask, and the object destroys itself when the fade is done.
 */
#include "board/boosters/MaskController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/CellLightController.h"
#include "board/generation/GenerationController.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float maskAlpha = 0.5f;
constexpr float maskFadeSeconds = 0.1f;
/// The fade starts this far along, so that the tap is answered at once.
constexpr float maskHeadStart = 0.8f;
constexpr int buttonLightLevel = 1;
constexpr int struckCellLightLevel = 2;

// Sprites on a canvas are scaled from units to its pixels.
constexpr Vec3 unmarkScale{100.0f, 100.0f, 1.0f};
constexpr Vec3 lightScaleOnVerticalBar{147.0f, 161.0f, 1.0f};
constexpr Vec3 lightScaleOnHorizontalBar{138.0f, 150.0f, 1.0f};

// Place and scale are set once the copy is under `parent`, so they are relative to it. The result
// is null if the effect isn't found.
Ref<SceneObject> CopyMortarEffect(const std::string& name, const Ref<SceneObject>& parent, Vec3 scale)
{
    const auto source = SceneController::Generation()->GetSceneObject("MortarEffects", name);
    if (!source)
        return nullptr;
    const auto copy = Instantiate(source, parent);
    copy->SetLocalPosition(Vec3(0.0f));
    copy->SetLocalScale(scale);
    return copy;
}
}

void MaskController::Describe(Description<MaskController>& d)
{
    d.Field("maskRenderer", &MaskController::maskRenderer);
    d.Field("boardMask", &MaskController::boardMask);
}

// Returns null when the effect is absent or carries no MaskController, so the caller must check
// before using it.
Ref<MaskController> MaskController::Add(const Ref<SceneObject>& mortar, const Ref<SceneController>& scene)
{
    const auto object = CopyMortarEffect("Mask", nullptr, Vec3(1.0f));
    const auto mask = object ? object->GetComponent<MaskController>() : nullptr;
    if (mask)
        mask->Init(mortar, scene);
    return mask;
}

void MaskController::Init(const Ref<SceneObject>& mortar, const Ref<SceneController>& scene)
{
    const auto board = scene->currentBoard();
    boardMask->sprite = board->GetMainTexture();
    boardMask->Owner().SetPosition(board->Owner().Position());

    unmarkMortar = CopyMortarEffect("Unmark", mortar, unmarkScale);
    lightMortar = CopyMortarEffect("Light", mortar,
                                   NavigationController::isBarVertical ? lightScaleOnVerticalBar : lightScaleOnHorizontalBar);
    if (const auto light = lightMortar ? lightMortar->GetComponent<CellLightController>() : nullptr)
        light->Activate(mortar->Position(), true, buttonLightLevel);
    StartCoroutine(Mark(0.0f, maskAlpha, false));
}

void MaskController::AddLight(const Ref<SceneController>& scene, int column, int row)
{
    // A column and row without a cell are passed over. Lit cells are remembered so that Destroy
    // can put out just these.
    if (const auto cell = scene->currentBoard()->GetCell(column, row))
        cellLights.emplace_back(cell)->ActivateLight(true, struckCellLightLevel);
}

void MaskController::Destroy()
{
    // The list is emptied as it is taken, so a second Destroy finds no cells to put out. The null
    // check covers cells that went away in the meantime.
    for (const auto& cell : std::exchange(cellLights, {}))
        if (cell)
            cell->DeactivateLight();
    StartCoroutine(Mark(maskAlpha, 0.0f, true));
}

void MaskController::OnDestroy()
{
    // These two were made under the mortar, not under the mask, so they would stay behind when the
    // mask goes.
    for (const auto& object : {unmarkMortar, lightMortar})
        if (object)
            engine::Destroy(object);
    CustomSceneBehaviour::OnDestroy();
}

Routine MaskController::Mark(float startAlpha, float endAlpha, bool destroy)
{
    // Fading in starts at 0.4, four fifths of the way from 0 to 0.5, and fading out starts at 0.1.
    // The full fade time is spent on the last fifth.
    co_await CommonOperations::ChangeAlpha(maskRenderer, std::lerp(startAlpha, endAlpha, maskHeadStart), endAlpha,
                                           maskFadeSeconds);
    if (destroy)
        engine::Destroy(OwnerRef());
}
}

template class engine::Registered<game::MaskController>;
