/*
 * Draws the goo and plays its effects. A change in one goo is passed on to the goo around it
 * through UpdateOwnAndNeighbourSprites, while the two sprite layers of a single goo are refreshed
 * together. Thin goo may get random decorations, which are remembered in addedObjects so that they
 * can be removed again; the rest is handed to GooOnLevelController, which makes it bubble from
 * time to time. Effects come from the pool and are placed by depth, where a smaller z is nearer.
 */
#include "covers/goo/GooController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/services/Presentation.h"
#include "covers/goo/ChainsOnGooController.h"
#include "covers/goo/GooEffects.h"
#include "covers/goo/GooOnLevelController.h"
#include "covers/goo/GooSpritesController.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int percentDecorated = 51;
constexpr int percentOfDots = 41;
constexpr float bubbleScatter = 0.4f;
/// A bubble at this squared distance from the centre sits in a puddle.
constexpr float puddleRingStart = 0.12f;
constexpr float puddleRingEnd = 0.18f;

Vec3 Nearer(Vec3 position, float distance)
{
    return position - Vec3(0.0f, 0.0f, distance);
}
}

void GooController::UpdateSprites()
{
    // Either layer may be absent, so both are tested.
    for (const auto& layer : {spritesController, thickSpritesController})
        if (layer)
            layer->SetUpdateSprites();
}

void GooController::UpdateSpritesImmediately()
{
    for (const auto& layer : {spritesController, thickSpritesController})
        if (layer)
            layer->UpdateSprites();
}

// Frozen neighbours are passed over because they catch up by themselves: FlagIsFrozenOnChanged
// calls this method when their freeze ends. The goo itself is refreshed even when it has no cell.
void GooController::UpdateOwnAndNeighbourSprites()
{
    if (const auto cell = myCell())
        for (const auto& neighbour : cell->cellAroundForMatch.GetCellsAroundCircle())
            if (const auto goo = board->GetGem(neighbour).As<GooController>(); goo && !goo->destroyed() && !goo->frozen())
                goo->UpdateSprites();
    UpdateSprites();
}

void GooController::FlagIsFrozenOnChanged(Flag& flag)
{
    if (!flag.Get())
        UpdateOwnAndNeighbourSprites();
}

// Two draws decide the look of goo with one life: about 49 in 100 stay plain, 0.51 * 0.41 or about
// 21 get dots, and about 30 get bubbles. Goo with another number of lives, and all goo under the
// fast bot, goes the plain way without a draw.
void GooController::SetBubbles()
{
    Random& random = Random::Looks();
    if (BotDebug::isFast || lives != 1 || random.Range(0, 100) >= percentDecorated)
    {
        if (const auto service = GooOnLevelController::Enable())
            service->AddToGooPureList(this);
    }
    else if (random.Range(0, 100) < percentOfDots)
    {
        if (const auto dots = AddDecoration("Dots", dotsParent, Vec2(0.0f)))
        {
            dots->flipX = random.Range(0, 2) == 0;
            dots->flipY = random.Range(0, 2) == 0;
        }
    }
    else
    {
        for (int left = random.Range(2, 4); left > 0; --left)
        {
            const Vec2 offset{random.Range(-bubbleScatter, bubbleScatter), random.Range(-bubbleScatter, bubbleScatter)};
            AddDecoration(fmt::format("Bubble{}", random.Range(1, 4)), bubblesParent, offset);
            // The limits are squared distances, which saves a root. An offset of (0.3, 0.2) gives
            // 0.09 + 0.04 = 0.13 and gets a puddle; (0.1, 0.1) gives 0.02 and does not.
            if (const float reach = glm::dot(offset, offset); reach >= puddleRingStart && reach <= puddleRingEnd)
                AddDecoration("Puddle2", puddlesParent, offset);
        }
    }
}

// Returns null when the parent or the template is missing, so callers test the result before using
// it. The offset is added to the template's own local position instead of replacing it.
Ref<SpriteRenderer> GooController::AddDecoration(const std::string& name, const Ref<SceneObject>& parent, Vec2 offset)
{
    const auto source = parent ? AssetBundlesManager::instance()->LoadResource<SceneObject>(spriteBundle(), name) : nullptr;
    if (!source)
        return nullptr;
    const auto decoration = Instantiate(source, parent);
    decoration->SetLocalPosition(source->LocalPosition() + Vec3(offset, 0.0f));
    return addedObjects.emplace_back(decoration->GetComponent<SpriteRenderer>());
}

void GooController::ClearBubbles()
{
    // The list is emptied before the objects go, so a repeated call finds nothing left to destroy.
    for (const auto& decoration : std::exchange(addedObjects, {}))
        if (decoration)
            Destroy(decoration->OwnerRef());
}

void GooController::SetAnimatorsEnabled(bool enable, bool instantlyAppear)
{
    if (!animator)
        return;
    animator->SetEnabled(enable);
    // Set before the trigger, so that the animator already has the value when "init" fires.
    animator->SetBool("instantlyAppear", instantlyAppear);
    if (enable)
        animator->SetTrigger("init");
}

// Reaches every sprite renderer below the goo, decorations included, and not just the two layers.
void GooController::SetColor(Color color, bool /*withPartner*/)
{
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        renderer->color = color;
}

Color GooController::GetColor() const
{
    // The body speaks for the whole goo; without it the answer is opaque black.
    return spritesController ? spritesController->GetColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void GooController::SetNullAlpha()
{
    // The held gem is hidden and takes no part in the fade that follows, so it keeps its colour.
    SetAlpha(0.0f, true);
}

Routine GooController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth)
{
    // The animator is switched before the fade begins: off for a target of 0, on for a target of
    // 1. The comparison is exact, so a fade to 0.5 leaves it as it is.
    if (targetAlpha == 0.0f || targetAlpha == 1.0f)
        SetAnimatorsEnabled(targetAlpha == 1.0f, false);
    co_await CoverController::FadingCoroutine(time, startAlpha, targetAlpha, smooth);
}

Routine GooController::ClickEffect()
{
    if (Presentation::silent())
        co_return;
    SoundManager::instance()->PlayClickGoo();
    // Chains lie on top and answer the click in place of the goo.
    co_await (hasChains() ? chains->Click() : Bubbling());
}

Routine GooController::BubblingCoroutine()
{
    // One goo shows one bubbling at a time. Clicks, finished spreads and the level's timer can all
    // ask for it, and a request made during another ends at once.
    if (isBubbling || !board || !board->ready || Presentation::silent())
        co_return;
    isBubbling = true;
    if (const auto effect = GetBubblingAnimation())
        co_await effect->playing();
    // Also reached when no effect could be made; otherwise the goo would never bubble again.
    isBubbling = false;
}

Ref<AnimatedEffectController> GooController::GetBubblingAnimation()
{
    const auto effect = EffectPool::Make(effects, "Bubbling", Nearer(Owner().Position(), 1.0f));
    if (!effect)
        return nullptr;
    // The pictures are those of goo with one life, whatever this goo has.
    if (const auto bubbles = effect->GetComponent<GooBubblingController>())
        bubbles->Init(1);
    return effect->GetComponent<AnimatedEffectController>();
}

void GooController::PlayOnEdge(const std::string& name, const Ref<CellController>& one, const Ref<CellController>& other,
                               float nearer, int livesShown) const
{
    // Only x and y are averaged, so cells at x 2 and 3 give 2.5; the depth comes from this goo.
    const Vec2 middle = Vec2(one->Owner().Position() + other->Owner().Position()) / 2.0f;
    const auto effect = EffectPool::Make(effects, name, Vec3(middle, Owner().Position().z - nearer));
    if (!effect)
        return;
    // Unturned, the effect suits two cells of one column; for cells side by side it is turned a
    // quarter.
    effect->SetLocalEuler({0.0f, 0.0f, one->column == other->column ? 0.0f : 90.0f});
    if (const auto tint = effect->GetComponent<GooBubbleMaterialChanger>())
        tint->Init(livesShown);
}

void GooController::PlayCrackAnimation(int livesShown) const
{
    if (!Presentation::silent())
        EffectPool::Make(effects, fmt::format("Crush{}", livesShown), Nearer(Owner().Position(), 2.0f));
}

Routine GooController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, Hide());
}

Routine GooController::Hide()
{
    constexpr float secondsToClear = 0.1f;
    // The renderers are only switched off here, so the object lives on through the short wait that
    // follows.
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        renderer->SetEnabled(false);
    co_await Seconds(secondsToClear);
}
}
