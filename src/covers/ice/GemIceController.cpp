/*
 * Freezes a gem between two ice faces, the main renderer behind it and iceSprite in front.
 * AddToBoard first sees to it that the cell has a gem, and AbsorbGem then seats the held gem under
 * the ice's sprite transform. Clicks and damage play their effects on the ice, while color changes
 * and masks can reach the gem as well. CrushCoroutine returns the gem to the board, lets the ice
 * melt and only then finishes the crush.
 */
#include "covers/ice/GemIceController.h"

#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* iceEffects = "IceEffects";
constexpr Vec3 placeOfFrozenGem{0.0f, 0.0f, -0.0001f};
constexpr float flashStepSeconds = 0.1f;
constexpr float meltSeconds = 0.2f;
constexpr Vec3 meltedScale{1.5f};
}

std::string GemIceController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::ice();
}

bool GemIceController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!CoverController::Init(anyway, useLaunchAnimation))
        return false;
    BlockerEffects::Prepare(iceEffects);
    // The front child is optional; without it iceSprite stays null and Faces leaves it out.
    const auto front = Owner().Find("Sprite/Front");
    iceSprite = front ? front->GetComponent<SpriteRenderer>() : nullptr;
    // Lives must be within range before SetSprite, since the sprite's name is built from them: 2
    // gives ice_2.
    ClampLives();
    SetSprite();
    return true;
}

void GemIceController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    // A null template makes the overload below generate an initial gem if the cell needs one.
    AddToBoard(column, row, container, nullptr, ignoreConnect);
}

void GemIceController::AddToBoard(int column, int row, const Ref<SceneObject>& container, const Ref<SceneObject>& gemTemplate,
                                  bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    // The gem is made before the base call places the ice, so it is already in the cell by then.
    // Nothing is generated if the ice already holds a gem or the cell has one, which would
    // otherwise get a second.
    if (const auto generation = SceneController::Generation(); generation && !absorbed() && !board->GetGem(column, row))
    {
        if (gemTemplate)
            generation->GenerateSpecificGem(column, row, gemTemplate, board);
        else
            generation->GenerateInitialGem(column, row, board, nullptr, false);
    }
    CoverController::AddToBoard(column, row, container, ignoreConnect);
}

void GemIceController::AbsorbGem(const Ref<GemController>& gem)
{
    SeeThroughCover::AbsorbGem(gem);
    if (const auto held = absorbedGem())
    {
        // Under spriteTransform the gem follows the squash that a click gives the ice.
        held->Owner().SetParent(spriteTransform);
        held->Owner().SetLocalPosition(placeOfFrozenGem);
    }
}

std::vector<Ref<SpriteRenderer>> GemIceController::Faces() const
{
    std::vector faces{mySpriteRenderer, iceSprite};
    // Missing renderers are dropped here, so callers can use each face without a null test.
    std::erase(faces, nullptr);
    return faces;
}

void GemIceController::SetSprite()
{
    // Only the front face changes with lives; the back keeps its sprite.
    if (iceSprite)
        iceSprite->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), spriteName());
    SetMask();
}

void GemIceController::SetColor(Color color, bool withPartner)
{
    for (const auto& face : Faces())
        face->color = color;
    // The absorbed gem is tested first because there may be none to color.
    if (withPartner && absorbed())
        absorbedGem()->SetColor(color, true);
}

void GemIceController::EnableMask(bool enabled)
{
    CoverController::EnableMask(enabled);
    if (const auto held = absorbedGem())
        held->EnableMask(enabled);
}

Routine GemIceController::ClickEffect()
{
    SoundManager::instance()->PlayClickIce();
    // A squash still running from an earlier click would scale the same transform as the new one,
    // so it is stopped first.
    StopCoroutine(clickAnimation);
    BlockerEffects::Launch(iceEffects, "Click", OwnerRef(), 1.0f);
    clickAnimation = StartCoroutine(BlockerEffects::Squash(spriteTransform, Vec3(0.0f)));
    co_await clickAnimation;
}

Routine GemIceController::FadingCoroutineWithoutAbsorbed(float time, bool /*smooth*/)
{
    return GemEffectsDatabase::Animate(this, FadeIn(time));
}

Routine GemIceController::FadeIn(float time)
{
    // FadeIn returns before the frames are played, so the lambda owns its copy of the list. Only
    // alpha is written, which leaves the tint of each face as it was.
    return CommonOperations::EachFrame(time, [faces = Faces()](float ratio) {
        for (const auto& face : faces)
            face->color.a = ratio;
    });
}

void GemIceController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    SetSprite();
    SoundManager::instance()->PlayCrackIce();
    Counters::instance()->blockers().AddDamage(1);
    BlockerEffects::Launch(iceEffects, "Crush", OwnerRef(), 1.0f);
    StartCoroutine(BlockerEffects::Flash(this, Faces(), Color::White(), flashStepSeconds));
}

Routine GemIceController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    DecreaseLives();
    BeforeCrushActions();
    // The gem is remembered before the release, since its freeing animation is awaited after the
    // ice has let go of it.
    const auto gem = absorbedGem();
    ReleaseAbsorbedGemToBoard();
    // In silent mode the lives, the release and FinishCrush still happen; only the effects and the
    // waits are left out.
    if (!Presentation::silent())
    {
        Destroying(type);
        SoundManager::instance()->PlayCrackIce();
        BlockerEffects::Launch(iceEffects, "Crush", OwnerRef(), 1.0f);
        if (gem)
            co_await gem->GetFreedom();
        // The gem may be free before the ice has finished animating, and FinishCrush has to wait
        // for both.
        co_await While([this] { return animated(); });
    }
    FinishCrush();
}

Routine GemIceController::CrushAndCreateBombCoroutine(KindBomb /*bombType*/, DestroyType type)
{
    return CrushCoroutine(type, std::nullopt);
}

Routine GemIceController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, Melt());
}

Routine GemIceController::Melt()
{
    // These fades are not awaited. They last the same 0.2 seconds as the scaling below, which sets
    // the length of the whole melt.
    for (const auto& face : Faces())
        StartCoroutine(CommonOperations::ChangeColor(face, face->color, Functions::normalColor.WithAlpha(0.0f), meltSeconds));
    co_await CommonOperations::Scaling(spriteTransform, Owner().LocalScale(), meltedScale, meltSeconds);
}
}

template class engine::Registered<game::GemIceController>;
