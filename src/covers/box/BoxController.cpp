/*
 * Builds a box from its colour and lives, and takes it apart hit by hit. Init settles the colour
 * before it sets the sprite and lays the bricks, because the names of the pictures are made from
 * it. DamageActions knocks one brick off the lid for a hit, while CrushCoroutine breaks the box
 * itself, lets the gem go and removes the cover. The lives decide which brick goes, so they and
 * the order of the bricks have to agree.
 */
#include "covers/box/BoxController.h"

#include "board/gems/GemColor.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/util/StringFunctions.h"
#include "covers/base/BlockerEffects.h"
#include "covers/box/BoxDebris.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* boxEffects = "BoxEffects";
constexpr const char* plainColour = "Empty";
constexpr float flashStepSeconds = 0.075f;
constexpr float secondsBeforeBrickBreaks = 0.06f;
constexpr float secondsAfterBreak = 0.1f;
constexpr float secondsOfBreakingApart = 0.5f;
}

void BoxController::BrickPlace::Describe(Description<BrickPlace>& d)
{
    d.Field("position", &BrickPlace::position);
    d.Field("sprite", &BrickPlace::sprite);
}

void BoxController::Describe(Description<BoxController>& d)
{
    d.Inherit<CoverController>();
    d.Field("coverColor", &BoxController::coverColor);
    d.Field("isRandomColor", &BoxController::isRandomColor);
    d.Field("maxLives", &BoxController::maxLives);
    d.Field("brickLayouts", &BoxController::brickLayouts);
    // A copy of a live box keeps the bricks that it has left, where they lie.
    d.Field("bricks", &BoxController::bricks);
}

std::string BoxController::namebaseName() const
{
    // An unset colour and "any" share the name BoxAny, "Empty" gives Box, and another colour is
    // appended as it is written, so "Red" gives BoxRed.
    const std::string colour = StringFunctions::ToLower(coverColor);
    if (colour.empty() || colour == "any")
        return "BoxAny";
    return colour == "empty" ? "Box" : "Box" + coverColor;
}

std::string BoxController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::box();
}

std::string BoxController::spriteName() const
{
    return ParseGemColor(coverColor) == GemColor::None ? "box" : "box_" + StringFunctions::ToLower(coverColor);
}

bool BoxController::Init(bool anyway, bool useLaunchAnimation)
{
    BlockerEffects::Prepare(boxEffects);
    if (!CoverController::Init(anyway, useLaunchAnimation))
        return false;
    SetColorByName();
    SetSprite();
    // The lower bound wins: maxLives 3 with lives 5 gives 3, but maxLives 0 still gives 1.
    lives = std::max(1, std::min(maxLives, lives));
    // A copied box arrives with the bricks it has left, and laying them again would double them.
    if (bricks.empty())
        SetBrickByLives();
    return true;
}

// With no generation controller the random flag stays set, so a later call can still draw a
// colour.
void BoxController::SetColorByName()
{
    // Drawn once: a copy of the box has to keep the colour.
    if (const auto generation = SceneController::Generation(); generation && std::exchange(isRandomColor, false))
        coverColor = generation->GenerateColorAnyAvailable();
    if (coverColor.empty())
        coverColor = plainColour;
}

void BoxController::SetSprite()
{
    CoverController::SetSprite();
    if (!mySpriteRenderer || mySpriteRenderer->sprite)
        return;
    // There is no picture for this colour, so the box becomes a plain one. That changes how it
    // plays too, as CanBeDamaged then accepts every source colour.
    coverColor = plainColour;
    CoverController::SetSprite();
}

void BoxController::SetBrickByLives()
{
    // The first life is the box itself: 3 lives give 2 bricks, laid out by brickLayouts[1]. With
    // one life, or more bricks than there are layouts for, the lid stays bare and the lives still
    // count.
    const int count = lives - 1;
    if (count < 1 || count > std::ssize(brickLayouts))
        return;
    const auto generation = SceneController::Generation();
    const auto source = generation ? generation->GetSceneObject(boxEffects, "Brick") : nullptr;
    if (!source)
        return;
    for (const BrickPlace& place : brickLayouts[count - 1])
    {
        const auto brick = Instantiate(source, spriteTransform)->GetComponent<SpriteRenderer>();
        brick->Owner().SetLocalPosition(place.position);
        brick->sprite = BoxSheetSprite(brickSpritePath(), place.sprite);
        bricks.push_back(brick);
    }
}

Ref<SpriteRenderer> BoxController::GetBrick(int index) const
{
    return index >= 0 && index < std::ssize(bricks) ? bricks[index] : nullptr;
}

// The fourth power leaves alpha 0 and 1 as they are and lowers what lies between: at 0.5 a brick
// gets 0.0625.
void BoxController::SetColor(Color color, bool withPartner)
{
    CoverController::SetColor(color, withPartner);
    // The bricks fade sooner, or the lid would show through them.
    for (const auto& brick : bricks)
        if (brick)
            brick->color = color.WithAlpha(std::pow(color.a, 4.0f));
}

void BoxController::SetMask()
{
    if (!mask && spriteTransform)
        mask = spriteTransform->GetComponent<SpriteMask>();
    if (mask)
        mask->SetEnabled(false);
}

Routine BoxController::ClickEffect()
{
    SoundManager::instance()->PlayClickBox();
    BlockerEffects::Attach(boxEffects, "Click", OwnerRef());
    co_await BlockerEffects::Squash(spriteTransform, Vec3(0.0f));
}

bool BoxController::CanBeDamaged(const std::string& sourceColor) const
{
    // The names are compared exactly, so a coloured box needs its own colour as the source, while
    // a plain or unnamed one takes whatever comes.
    return isCanBeDamaged && (sourceColor == coverColor || coverColor == plainColour || coverColor.empty());
}

void BoxController::DamageActions(DestroyType type, std::optional<int> /*relatedMove*/)
{
    // The lives are passed by value, because Hit waits before it picks its brick and another hit
    // may change the field in the meantime.
    StartCoroutine(Hit(lives, type));
}

Routine BoxController::Hit(int currentLives, DestroyType type)
{
    co_await PauseBetweenHits(type);
    // Started and not awaited, so that the flash is still running when the brick breaks.
    StartCoroutine(BlockerEffects::Flash(this, {mySpriteRenderer}, BlockerEffects::softFlash, flashStepSeconds));
    co_await Presentation::Pause(secondsBeforeBrickBreaks);
    Counters::instance()->blockers().AddDamage(1);
    // Bricks go from the end of the list: a hit that comes with lives at 2 takes bricks[1], and
    // one with lives at 1 takes bricks[0].
    co_await CrushBrick(GetBrick(currentLives - 1));
}

Routine BoxController::CrushBrick(Ref<SpriteRenderer> brick)
{
    // A box without a layout or a brick template has nothing to knock off, and the hit ends here.
    if (!brick)
        co_return;
    Destroy(brick->OwnerRef());
    SoundManager::instance()->PlayCrackBox();
    LaunchBrickAnimation(brick);
    co_await Presentation::Pause(secondsAfterBreak);
}

Routine BoxController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    BeforeCrushActions();
    co_await PauseBetweenHits(type);
    Destroying(type);
    co_await Presentation::Pause(secondsAfterBreak);
    // The gem is let go a short pause into the break, without waiting for the animation to end.
    // The box itself has to stay until then, so Destruct comes last.
    ReleaseAbsorbedGemToBoard();
    co_await Presentation::Look(While([this] { return animated(); }));
    AfterCrushActions();
    Counters::instance()->blockers().AddCrush(1);
    Destruct();
}

Routine BoxController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, BreakApart());
}

Routine BoxController::BreakApart()
{
    // The debris wears the box's sprite, so the box's own picture is hidden before the effect
    // starts.
    SetSpriteDisplay(false);
    SoundManager::instance()->PlayCrackBox();
    LaunchDestroyAnimation();
    co_await Seconds(secondsOfBreakingApart);
}

// The debris is mirrored where column and row add up to an even number: column 3, row 3 gives a
// scale of -1, and the cell beside it, with a sum of 7, gives 1.
void BoxController::LaunchDestroyAnimation()
{
    const auto effect = BlockerEffects::Launch(boxEffects, "Crush", OwnerRef(), 1.0f);
    if (!effect)
        return;
    const auto debris = effect->GetComponent<BoxCrushAnimationController>();
    debris->SetBoxSprite(mySpriteRenderer->sprite);
    debris->SetPartsSprite(crackSpritePath());
    // Neighbours break differently.
    effect->GetComponent<AnimatedEffectController>()->SetScale((column + row) % 2 == 0 ? -1.0f : 1.0f, 1.0f, 1.0f);
}

void BoxController::LaunchBrickAnimation(const Ref<SpriteRenderer>& brick)
{
    const auto effect = BlockerEffects::Launch(boxEffects, "Damage", brick->OwnerRef(), 1.0f);
    if (!effect)
        return;
    const auto debris = effect->GetComponent<BrickCrackAnimationController>();
    debris->SetBrickSprite(brick->sprite);
    debris->SetBoxSprite(mySpriteRenderer->sprite);
    debris->SetPartsSprite(crackSpritePath());
}

void BoxController::AddToScore()
{
    if (const auto goals = SceneController::Goals())
        goals->AddScoreBox(namebaseName());
}
}

template class engine::Registered<game::BoxController>;
