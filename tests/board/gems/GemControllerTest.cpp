/*
 * Checks the state rules of a single gem: matching, freezing, damage, crushing, removal and reset.
 * Gems come from templates, while the tests of freezing and lives use a bare component that counts
 * its flag reports. Time is stepped only where a rule depends on it, such as the pause between
 * hits or the end of a crush; elsewhere the state is read right after the call.
 */
#include "LooseGem.h"

#include "board/field/ExceptionsData.h"
#include "board/gems/GemColor.h"
#include "core/geometry/Functions.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/Sprite.h"

using namespace game;
using namespace support;

namespace
{
/// Counts what the flags report.
class WatchedGem final : public GemController
{
public:
    // Counting the reports lets a test tell a real change of the flag from a call that leaves the
    // gem as frozen as before.
    void FlagIsFrozenOnChanged(Flag& /*flag*/) override { ++frozenChanges; }

    int frozenChanges = 0;
};

/// An object without a sprite, which therefore needs no level to show its crush.
Ref<WatchedGem> ObjectWithLives(int lives)
{
    const auto object = SceneObject::Create("Object")->AddComponent<WatchedGem>();
    // Lives are set before Init, and Init has already run when the object is handed out, so a
    // later Init(false) is refused.
    object->lives = lives;
    object->Init();
    return object;
}
}

TEST(Gem, EachColourHasItsPicturesAndPlaysAsAPlainGem)
{
    for (const std::string colour : {"Blue", "Green", "Pink", "Red", "White", "Yellow"})
    {
        SCOPED_TRACE(colour);
        const auto gem = LooseGem(colour + "Gem");
        EXPECT_EQ(gem->namebaseName(), colour + "Gem");
        EXPECT_EQ(ToString(ParseGemColor(gem->spriteName())), colour);
        EXPECT_EQ(gem->mySpriteRenderer->sprite, Assets::Find<Sprite>("gems/" + gem->spriteName()));
        EXPECT_TRUE(Assets::Find<Sprite>("icons/" + gem->iconName()));
        EXPECT_EQ(gem->GetColor(), Functions::normalColor);

        EXPECT_TRUE(gem->CanGoDown() && gem->CanGoSideways() && gem->CanBeChangedNow() && gem->CanBeShuffled());
        EXPECT_TRUE(gem->CanBeMatched() && gem->CanBeDestroyed());
        EXPECT_FALSE(gem->Damage(DestroyType::None, "Red")) << "a match beside a gem leaves it alone";
        EXPECT_TRUE(gem->GetExceptionsForAutoMatch().ContainsNamebase(colour + "Gem"));
    }
}

TEST(Gem, CountsAsDestroyedWhileInactiveUnlessACoverHoldsIt)
{
    const auto gem = LooseGem();
    gem->SetAbsorbed(true);
    // Being inactive is enough to count as destroyed; the absorbed flag suspends that, and
    // clearing it on the still inactive gem turns destroyed() true.
    gem->Owner().SetActive(false);
    EXPECT_FALSE(gem->destroyed());
    EXPECT_FALSE(gem->CanBeMatched()) << "it doesn't rest in its cell";

    gem->SetAbsorbed(false);
    EXPECT_TRUE(gem->destroyed());
}

TEST(Gem, StaysFrozenUntilTheLastHolderLetsGo)
{
    const auto object = ObjectWithLives(1);
    const auto first = ObjectWithLives(1);
    const auto second = ObjectWithLives(1);
    object->SetFrozen(true, first);
    object->SetFrozen(true, second);
    object->SetFrozen(false, first);
    // Names no holder, so the second one's hold remains. The four calls so far have produced a
    // single report.
    object->SetFrozen(false);
    EXPECT_FALSE(object->CanBeDestroyed(true, true, true, true));
    EXPECT_EQ(object->frozenChanges, 1);

    object->SetFrozen(false, second);
    EXPECT_TRUE(object->CanBeDestroyed());
    EXPECT_EQ(object->frozenChanges, 2);
}

TEST(Gem, InitialisesOnceUnlessToldToStartOver)
{
    const auto object = ObjectWithLives(1);
    object->SetFrozen(true);
    EXPECT_FALSE(object->Init(false));
    EXPECT_TRUE(object->frozen());

    EXPECT_TRUE(object->Init(true));
    EXPECT_FALSE(object->frozen());
    EXPECT_EQ(object->frozenChanges, 1) << "a reset is silent";
}

TEST(Gem, LosesOneLifeToABurstOfHitsAndIsCrushedOnItsLast)
{
    const auto object = ObjectWithLives(3);
    object->Damage(DestroyType::Bomb);
    // Comes in the same instant as the Damage above, so the two cost one life together, 3 to 2.
    // After 0.15 seconds a hit counts again: 2 to 1, and then the crush.
    object->Crush(DestroyType::Bomb);
    EXPECT_EQ(object->lives, 2);

    StepSeconds(0.15f);
    EXPECT_FALSE(object->CrushToPosition(Vec3(0.0f)));
    EXPECT_EQ(object->lives, 1);

    StepSeconds(0.15f);
    EXPECT_TRUE(object->Damage(DestroyType::Match));
    EXPECT_TRUE(object->destroyed());
    EXPECT_FALSE(object->Crush(DestroyType::Bomb)) << "it is crushed once";
    // The object must still exist 0.05 seconds before crushTime has passed and be gone 0.05
    // seconds after it.
    StepSeconds(GemController::crushTime - 0.05f);
    EXPECT_TRUE(object);
    StepSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST(Gem, FastModeCrushesInsideTheCall)
{
    BotDebug::isFast = true;
    const auto gem = LooseGem();
    const int life = gem->lifeId();
    EXPECT_TRUE(gem->Crush(DestroyType::Match).terminated());
    EXPECT_TRUE(gem->destroyed());
    EXPECT_NE(gem->lifeId(), life);
}

TEST(Gem, OneThatIsStuckInItsCrushIsRemovedAfterFiveSeconds)
{
    const auto gem = LooseGem();
    // Sets the flag without calling Crush. The checks at 4.4 and 5.6 seconds then bracket the
    // five-second limit.
    gem->SetDestroyed(true);
    StepSeconds(4.4f);
    EXPECT_TRUE(gem);
    StepSeconds(1.2f);
    EXPECT_FALSE(gem);
}

TEST(Gem, ComesBackFromRemovalAsGoodAsNew)
{
    const auto gem = LooseGem();
    gem->isMove = true;
    gem->SetBlockDamage(5.0f);
    gem->SetChange(true);
    gem->SetColor({0.9f, 0.1f, 0.1f, 0.0f});
    gem->Owner().SetLocalScale(Vec3(0.5f));
    gem->spriteTransform->SetLocalScale(Vec3(0.3f));
    gem->spriteTransform->SetLocalPosition({0.1f, 0.2f, 0.0f});
    gem->spriteTransform->SetLocalEuler({0.0f, 0.0f, 10.0f});
    gem->SetSpriteDisplay(false);

    // No time passes in this test, so the five-second damage lock cannot simply have run out;
    // stopping its routine and resetting the state must lift it.
    gem->StopAllCoroutines();
    gem->SetInitialState();

    EXPECT_TRUE(gem->CanBeChangedNow());
    EXPECT_TRUE(gem->ConditionToCrush(DestroyType::Match, KindBomb::None)) << "the damage lock is gone with its routine";
    EXPECT_TRUE(gem->spriteTransform->ActiveInHierarchy());
    EXPECT_EQ(gem->GetColor(), Functions::normalColor);
    // One comparison covers the owner's scale and the sprite's scale, offset and turn, since any
    // one of them left changed would spoil the identity.
    EXPECT_EQ(gem->spriteTransform->LocalToWorld(), Mat4(1.0f));
}

TEST(Gem, EachBaseTemplateBehavesAsItsKind)
{
    struct Kind
    {
        std::string base;
        bool falls, swaps, matches, breaksBesideAMatch, breaksInABlast;
    };
    for (const Kind& kind :
         {Kind{"Special", true, true, false, false, true}, Kind{"Cargo", true, true, false, false, false},
          Kind{"Obstacle", false, false, false, true, true}, Kind{"SeeThroughCover", false, false, true, false, true}})
    {
        SCOPED_TRACE(kind.base);
        // The template does nothing but extend its base, as in {"extends": "gems/Cargo"}, so the
        // answers below are the base's own.
        const auto object = Instantiate(LoadTemplate(R"({"extends": "gems/)" + kind.base + "\"}"))->GetComponent<GemController>();
        object->Init();
        EXPECT_EQ(object->CanGoDown(), kind.falls);
        EXPECT_EQ(object->CanBeChangedNow(), kind.swaps);
        EXPECT_EQ(object->CanBeMatched(), kind.matches);
        EXPECT_EQ(object->CanBeDamaged("Red"), kind.breaksBesideAMatch);
        EXPECT_EQ(object->ConditionToCrush(DestroyType::Bomb, KindBomb::Wrapped), kind.breaksInABlast);
    }
}
