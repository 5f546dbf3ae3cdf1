/*
 * Runs the animations of single gems outside a played level and judges them by what they do to the
 * sprite, the colour and the gem's flags. The usual course is to start a routine, step the clock
 * to a chosen moment, compare the pose there, then let the routine end or stop it and call
 * ExpectAtRest. The flags matter as much as the picture, since a counter or lock left behind would
 * keep later animations out.
 */
#include "board/gems/LooseGem.h"

#include "board/cells/CellController.h"
#include "core/geometry/Functions.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"

using namespace game;
using namespace support;

namespace
{
Ref<CellController> CellStandingAt(Vec3 position)
{
    return Instantiate(Assets::Find<CellController>("field/GemCell1"), position, FromEuler(Vec3(0.0f)));
}

void ExpectAtRest(const Ref<GemController>& gem)
{
    // One corner point catches shift, turn and stretch together: a sprite left at scale 1.1 would
    // put it at 1.1 instead of 1. Taking off the owner's position lets the check serve gems that
    // have moved.
    EXPECT_THAT(gem->spriteTransform->TransformPoint({1.0f, 1.0f, 0.0f}) - gem->Owner().Position(), IsAbout(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(gem->GetColor(), Functions::normalColor);
    EXPECT_FALSE(gem->animated());
}
}

TEST(GemAnimations, TheMovedGemSwellsAndPassesInFrontOfItsShrinkingPartner)
{
    const auto moved = LooseGem();
    const auto partner = LooseGem();
    partner->Owner().SetPosition({2.0f, 0.0f, 0.0f});
    const auto swap = moved->Changing(CellStandingAt({2.0f, 0.0f, 5.0f}), true);
    partner->Changing(CellStandingAt({0.0f, 0.0f, 5.0f}), false);

    // At 0.1 s the swap is halfway: on its way from x 0 to x 2 the gem stands at 1, and the two
    // scales lie 0.13 above and below 1.
    StepSeconds(0.1f);
    EXPECT_NEAR(moved->Owner().LocalScale().x, 1.13f, 0.01f);
    EXPECT_NEAR(partner->Owner().LocalScale().x, 0.87f, 0.01f);
    EXPECT_NEAR(partner->GetColor().r, 0.7f, 0.01f);
    EXPECT_THAT(moved->Owner().Position(), IsAbout(1.0f, 0.0f, -0.1f));

    ASSERT_TRUE(StepUntil([&] { return swap.terminated(); }, 0.2f));
    // The cell stands at z 5, yet the gem ends at z -0.1: a swap takes x and y from the cell but
    // not its depth.
    EXPECT_THAT(moved->Owner().Position(), IsAbout(2.0f, 0.0f, -0.1f));
    ExpectAtRest(moved);

    BotDebug::isFast = true;
    // In fast mode no routine comes back, and the gem is in its place without a single step of the
    // loop.
    EXPECT_FALSE(moved->Changing(CellStandingAt({0.0f, 3.0f, 5.0f}), true));
    EXPECT_THAT(moved->Owner().Position(), IsAbout(0.0f, 3.0f, -0.1f));
}

TEST(GemAnimations, EachOneMovesTheSpriteAndLeavesItAtRest)
{
    const std::map<std::string, std::function<Routine(GemController&)>> animations{
        {"bump", [](GemController& gem) { return gem.Burst(Direction::Right); }},
        {"wave", [](GemController& gem) { return gem.DoWave({0.0f, 20.0f, 0.0f}, false, 0.1f, 0.2f); }},
        {"wave without an ebb", [](GemController& gem) { return gem.DoWave({20.0f, 0.0f, 0.0f}, false, 0.1f, 0.0f); }},
        {"main hint", [](GemController& gem) { return gem.HintMainCoroutine({0, 1}, true); }},
        {"main hint without a partner", [](GemController& gem) { return gem.HintMainCoroutine({0, 0}, false); }},
        {"hint in any direction", [](GemController& gem) { return gem.HintAnyDirection(true); }},
        {"release", [](GemController& gem) { return gem.GetFreedom(); }},
    };
    for (const auto& [name, animate] : animations)
    {
        SCOPED_TRACE(name);
        // A new gem for each animation, so that nothing left by one can pass for the movement of
        // the next.
        const auto gem = LooseGem();
        const auto animation = gem->StartCoroutine(animate(*gem));
        StepSeconds(0.1f);
        EXPECT_GT(glm::distance(gem->spriteTransform->TransformPoint({1.0f, 1.0f, 0.0f}), Vec3(1.0f, 1.0f, 0.0f)), 0.04f);
        ASSERT_TRUE(StepUntil([&] { return animation.terminated(); }, 1.8f));
        Loop::Step(2);
        ExpectAtRest(gem);
        EXPECT_TRUE(gem->canBeAnimated && !gem->frozen() && gem->waves == 0 && !gem->isUnderLongWave);
    }
}

TEST(GemAnimations, FiftyWavesAreTheMostAndStoppedOnesGiveTheirCountBack)
{
    const auto gem = LooseGem();
    // Nothing is stepped before the check, so a wave has to be counted the moment it starts. Of
    // the 55 asked for, five are turned away.
    for (int wave = 0; wave < 55; ++wave)
        gem->StartCoroutine(gem->DoWave({0.0f, 20.0f, 0.0f}, false, 0.1f, 0.2f));
    EXPECT_EQ(gem->waves, 50);
    Loop::Step(3);

    // Stopped waves do not reach their own end, so the stop itself must bring the count from 50
    // back to 0.
    gem->StopAnimation();
    Loop::Step(2);
    EXPECT_EQ(gem->waves, 0);
    EXPECT_FALSE(gem->isUnderWave);
    ExpectAtRest(gem);
}

TEST(GemAnimations, AHintKeepsOutABumpAndGivesWayToASwapAfterItsStep)
{
    const auto gem = LooseGem();
    const auto hint = gem->StartCoroutine(GemEffectsDatabase::HintMainCoroutine(gem, {1, 0}, true, false));
    StepSeconds(0.2f);
    EXPECT_EQ(gem->GetColor(), Functions::normalColor);
    // The handle is already terminated when it is returned, so the bump gave up before its first
    // wait.
    EXPECT_TRUE(gem->StartCoroutine(gem->Burst(Direction::Up)).terminated());

    gem->SetChange(true);
    StepSeconds(0.4f);
    EXPECT_THAT(gem->spriteTransform->LocalPosition(), IsAbout(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(StepUntil([&] { return hint.terminated(); }, 0.7f));
}

TEST(GemAnimations, AVibrationLastsUntilTheObjectIsHit)
{
    const auto gem = LooseGem();
    gem->SetLives(2);
    gem->Vibrate(false);
    StepSeconds(1.25f);
    EXPECT_TRUE(gem->vibrationAnimation);
    EXPECT_GT(gem->spriteTransform->LocalScale().x, 1.03f);

    gem->DecreaseLives();
    Loop::Step(3);
    EXPECT_FALSE(gem->vibrationAnimation);
    ExpectAtRest(gem);
}

TEST(GemAnimations, AFadedObjectCannotBeAnimatedUntilItFadesInAgain)
{
    const auto gem = LooseGem();
    const auto badge = SceneObject::Create("Badge", gem->OwnerRef())->AddComponent<SpriteRenderer>();
    gem->StartFadingOut(0.2f, false);
    StepSeconds(0.3f);
    // For alphas of zero or more, the sum is zero only if both the gem and the badge under it have
    // faded out.
    EXPECT_EQ(badge->color.a + gem->GetColor().a, 0.0f);
    EXPECT_FALSE(gem->canBeAnimated);

    gem->StartFadingIn(0.2f, false);
    StepSeconds(0.3f);
    EXPECT_EQ(badge->color.a, 1.0f);
    EXPECT_TRUE(gem->canBeAnimated);
    ExpectAtRest(gem);
}

TEST(GemAnimations, APullFadesLateAndAShuffleFlightArrivesEvenWhenStopped)
{
    const auto pulled = LooseGem();
    const auto shuffled = LooseGem();
    pulled->StartCoroutine(pulled->MoveToEpicentr({0.0f, 2.0f, 1.0f}, 0.4f));
    shuffled->StartCoroutine(shuffled->MoveBezierTo({2.0f, 0.0f, 0.0f}, 0.4f));
    // Halfway through both motions of 0.4 s the pulled gem is still opaque, while the flight is at
    // x 1 of 2 and 0.53 below the straight line.
    StepSeconds(0.2f);
    EXPECT_EQ(pulled->GetColor().a, 1.0f);
    EXPECT_THAT(shuffled->Owner().Position(), IsAbout(1.0f, -0.53f, 0.0f));
    EXPECT_TRUE(shuffled->frozen());

    // The stop comes in mid-flight, yet the gem must still arrive and unfreeze, or it would be
    // left hanging on the way.
    shuffled->StopAnimation();
    StepSeconds(0.3f);
    EXPECT_THAT(shuffled->Owner().Position(), IsAbout(2.0f, 0.0f, 0.0f));
    EXPECT_FALSE(shuffled->frozen());
    EXPECT_THAT(pulled->Owner().Position(), IsAbout(0.0f, 2.0f, 1.05f));
    EXPECT_THAT(pulled->Owner().LocalScale(), IsAbout(0.5f, 0.7f, 1.0f));
    EXPECT_EQ(pulled->GetColor().a, 0.0f);
    EXPECT_FALSE(pulled->isMovingToEpicentr);
}

TEST(GemAnimations, AnAssembledObjectTakesWavesUnlessItOptsOut)
{
    for (const std::string doWave : {"true", "false"})
    {
        // The doWave text is spliced in without quotes, so the template holds a JSON boolean and
        // not a string.
        const auto object = Instantiate(LoadTemplate(R"({"extends": "gems/Obstacle", "components": {
            "GemController": {"class": "ComponentsGemController"},
            "GemEffectsComponent": {"transformForEffects": "Sprite", "doWave": )" +
                                                     doWave + "}}}"));
        const auto gem = object->GetComponent<GemController>();
        gem->Init(true, false);
        gem->StartCoroutine(gem->DoWave({0.0f, 20.0f, 0.0f}, false, 0.1f, 0.2f));
        StepSeconds(0.1f);
        EXPECT_EQ(object->Find("Sprite")->LocalPosition().y > 0.0f, doWave == "true");
    }
}
