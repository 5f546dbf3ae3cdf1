/*
 * Checks effects that need a level around them: a status that can be held, quiet or interrupted, a
 * pool that hands effects out again, and a board full of gems. The fixture builds that level
 * without starting play, and the tests then step the clock and watch effects go out, end and
 * return. Much of the checking is about reuse, so a test often takes from the pool a second time
 * to see that the same object comes back, and in a clean state.
 */
#include "board/gems/LooseGem.h"
#include "board/turn/SketchedBoard.h"

#include "board/generation/GenerationController.h"
#include "core/services/Presentation.h"
#include "covers/base/BlockerEffects.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "effects/pooled/CoinController.h"
#include "effects/pooled/EffectPool.h"
#include "effects/pooled/GemMatchEffectController.h"
#include "effects/pooled/HideSparkParticleController.h"
#include "effects/pooled/ParticledEffectController.h"
#include "effects/pooled/ShineController.h"
#include "effects/pooled/WindController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "level/hud/CoinBarController.h"

using namespace game;
using namespace support;

namespace
{
/// A board of real gems with a pool, on which nobody plays.
class EffectsInLevel : public testing::Test
{
protected:
    EffectsInLevel()
    {
        level->generationController = level->Owner().AddComponent<GenerationController>();
        level->status->SetDefault();
        level->status->SetReady(true);
        // Gives each cell a gem at the cell's position and enters it in gemMap by column first,
        // then row, so that code looking gems up through the board finds the ones kept in gems.
        for (const auto& cell : sketch.board->AllCells())
        {
            const auto gem = gems.emplace_back(LooseGem());
            gem->Owner().SetPosition(cell->Owner().Position());
            sketch.board->gemMap[cell->column][cell->row] = gem;
        }
    }

    int MasksShown() const
    {
        return static_cast<int>(std::ranges::count_if(gems, [](const auto& gem) { return gem->mask->Enabled(); }));
    }

    // Members are built in the order they are declared, so the board exists before level asks for
    // the SceneController instance. Six rows of six cells make the 36 gems that the shine test
    // counts.
    SketchedBoard sketch{std::vector<std::string>(6, ". . . . . .")};
    Ref<SceneController> level = SceneController::instance();
    std::vector<Ref<GemController>> gems;
};
}

TEST_F(EffectsInLevel, AMatchFlashBurstsInItsGemsColourEachTimeItComesFromThePool)
{
    const auto gem = gems.front();
    Ref<GemMatchEffectController> first;
    for (const std::string color : {"Green", "Pink"})
    {
        const auto flash = GemEffectsDatabase::GetMatchEffect(gem->myTransform, gem->spriteTransform);
        ASSERT_TRUE(flash);
        // In the first round there is nothing to compare with; in the second the pool must hand
        // back the object of the first, now to be dressed in another colour.
        EXPECT_TRUE(!first || flash == first);
        first = flash;
        flash->Init(gem->mySpriteRenderer->sprite, color);
        const auto picture = flash->Owner().Find("Gem");
        const auto pieces = flash->Owner().Find("Burst/Pieces")->GetComponent<ParticleSystem>();

        StepSeconds(0.1f);
        EXPECT_GT(picture->LocalScale().x, 1.1f);
        EXPECT_EQ(picture->GetComponent<SpriteRenderer>()->color.a, 1.0f);
        // Together with the 0.1 s already stepped this comes to exactly crushTime, the moment when
        // the picture must have shrunk to nothing while the pieces are still flying.
        StepSeconds(GemController::crushTime - 0.1f);
        EXPECT_EQ(picture->LocalScale().x, 0.0f);
        EXPECT_GT(pieces->particleCount(), 0);
        EXPECT_EQ(pieces->material, Assets::Find<Material>("gems/" + color + "Pieces"));
        // The flash has to be inactive before the next round, or the pool would have to supply a
        // different object and the comparison with first would fail.
        ASSERT_TRUE(StepUntil([&] { return !flash->Owner().ActiveSelf(); }, 2.0f));
    }
}

TEST_F(EffectsInLevel, ASparkScattersAndReturnsToThePoolWithItsShardsGathered)
{
    const auto spark = EffectPool::Take("Effects", "ParticleDestroy")->GetComponent<HideSparkParticleController>();
    spark->Init("Blue", false, true);
    StepSeconds(0.3f);
    EXPECT_EQ(spark->GetComponent<ParticleSystem>()->particleCount(), 8);
    EXPECT_GT(glm::length(spark->Owner().Child(0)->LocalPosition()), 0.1f);

    StepSeconds(1.0f);
    // Taking again is the way to see that the spark went back: a spark still in use would not be
    // handed out. The shard that had flown more than 0.1 away must be at its origin again.
    EXPECT_EQ(EffectPool::Take("Effects", "ParticleDestroy"), spark->OwnerRef());
    EXPECT_THAT(spark->Owner().Child(0)->LocalPosition(), IsAbout(0.0f, 0.0f, 0.0f));
}

TEST_F(EffectsInLevel, ATrailHoldsTheBoardUntilItHasFadedAndComesBackVisible)
{
    const auto effect = Instantiate(LoadTemplate(R"({"components": {
        "ParticledEffectControllerWithTrail": {"kind": "Test", "name": "Trail", "usePool": true, "holdStaticArea": true},
        "ParticleSystem": {"loop": true, "rate": 60, "lifetime": 0.4}, "TrailRenderer": {}}})"));
    const auto trail = effect->GetComponent<TrailRenderer>();
    StepSeconds(3.0f);
    effect->GetComponent<ParticledEffectController>()->Disactivate();
    // A quarter of a second after the effect is switched off the trail is at half its alpha, so
    // the fade takes about half a second. The static area stays held through it and is free by
    // 0.55 s.
    StepSeconds(0.25f);
    EXPECT_NEAR(trail->startColor.a, 0.5f, 0.05f);
    EXPECT_TRUE(level->status->IsStaticAreaHolding());
    StepSeconds(0.3f);
    EXPECT_FALSE(level->status->IsStaticAreaHolding());

    ASSERT_EQ(EffectPool::Take("Test", "Trail"), effect);
    StepSeconds(0.1f);
    // The fade worked on the trail's own start colour, so reuse has to restore the alpha, or the
    // pooled effect would come back invisible.
    EXPECT_EQ(trail->startColor.a, 1.0f);
    EXPECT_GT(effect->GetComponent<ParticleSystem>()->particleCount(), 0);
}

TEST_F(EffectsInLevel, APlayerLeavesAloneAnEffectThatHasSinceGoneToAnother)
{
    const auto effect = Instantiate(LoadTemplate(R"({"components": {"Animation": {"clip": {"length": 1}},
        "AnimatedEffectController": {"kind": "Test", "name": "Puff", "usePool": true}}})"))
                            ->GetComponent<AnimatedEffectController>();
    const auto first = gems[0]->Owner().AddComponent<AnimationObjectPlayer>();
    const auto second = gems[1]->Owner().AddComponent<AnimationObjectPlayer>();
    first->PlayAnimationAndHide(effect);
    // Longer than the clip of one second, so the puff has ended and is in the pool when second
    // asks for it by kind and name.
    StepSeconds(1.2f);
    second->PlayAnimation("Test", "Puff", second->OwnerRef());
    // The first player has played this very object, so its Stop must notice that the effect now
    // belongs to second and leave it running there.
    first->Stop();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->Owner().Position(), second->Owner().Position());
}

TEST_F(EffectsInLevel, TheWindBlowsOnlyWhileItsGemIsSwapped)
{
    const auto gem = gems.front();
    const auto trail = gem->wind->GetComponent<TrailRenderer>();
    Loop::Step(2);
    // The gem is moved by hand, with its wind not active, so the trail must not record the jump.
    gem->Owner().SetPosition(sketch.board->GetCellPosition(0, 3));
    Loop::Step(2);
    EXPECT_EQ(trail->positionCount(), 0);

    gem->wind->active = true;
    gem->Changing(sketch.board->GetCell(1, 3), true);
    StepSeconds(0.15f);
    EXPECT_GT(trail->positionCount(), 2);
    StepSeconds(0.7f);
    // Both counts are zero or more, so a sum of zero means that the trail and the particles are
    // both gone.
    EXPECT_EQ(trail->positionCount() + gem->wind->GetComponent<ParticleSystem>()->particleCount(), 0);
}

TEST_F(EffectsInLevel, TheShineSweepsAfterFifteenQuietSecondsAndLeavesNoMaskOn)
{
    level->additionComponents->Add<ShineController>();
    // Steps for up to the given time with the board quiet or not, and tells whether a shine began
    // within it.
    const auto wait = [&](float seconds, bool isQuiet) {
        level->status->SetStaticArea(isQuiet);
        return StepUntil([] { return *ShineController::isShine; }, seconds);
    };
    EXPECT_FALSE(wait(14.0f, true));
    // A tenth of a second of unrest starts the count over: 14 and 14 quiet seconds make 28 in all,
    // but no 15 in a row.
    EXPECT_FALSE(wait(0.1f, false));
    EXPECT_FALSE(wait(14.0f, true));
    // The mortar holds the shine back without resetting the count: 14 and 3 seconds are already
    // past 15, so it starts within half a second of the mortar's end.
    level->status->SetMortar(true);
    EXPECT_FALSE(wait(3.0f, true));
    level->status->SetMortar(false);
    ASSERT_TRUE(wait(0.5f, true));

    EXPECT_GT(MasksShown(), 0);
    // Fewer than half of the 36 masks are on when the sweep begins, so they light up progressively
    // and not all at once.
    EXPECT_LT(MasksShown(), 18);
    EXPECT_TRUE(StepUntil([&] { return MasksShown() == 36; }, 2.0f));
    ASSERT_TRUE(StepUntil([] { return !ShineController::isShine; }, 2.0f));
    EXPECT_EQ(MasksShown(), 0);
}

TEST_F(EffectsInLevel, EveryCoinIsCountedOnceAtAnySpeedAndAtOnceWhenTheLevelIsLeft)
{
    const auto bar = Instantiate(LoadTemplate(R"({"position": [-9, 2], "components": {
        "CoinBarController": {"image": ".", "text": ".", "addEffectPref": "@effects/ShineParticles"}, "Image": {}, "Text": {}}})"))
                         ->GetComponent<CoinBarController>();
    const auto toss = [&](const std::string& tilt) {
        const auto coin = Instantiate(Assets::Find<CoinController>("bombs/Coin"));
        coin->Activate({2.0f, -1.0f, 0.0f}, bar, tilt);
        return coin;
    };
    int expected = bar->count();
    for (const float speed : {1.0f, 5.0f})
        for (const std::string tilt : {"left", "right", ""})
        {
            Time::SetScale(speed);
            const auto coin = toss(tilt);
            // Ten steps in, the coin is still on its way, so a bar that counted at the toss would
            // already be one too high.
            Loop::Step(10);
            EXPECT_EQ(bar->count(), expected);
            ASSERT_TRUE(StepUntil([&] { return !coin; }, 15.0f));
            // The handle tests false once the coin is destroyed, but its last position can still
            // be read: the bar's x and y, at z -1.
            EXPECT_THAT(coin->Owner().Position(), IsAbout(-9.0f, 2.0f, -1.0f));
            EXPECT_EQ(bar->count(), ++expected);
        }

    const auto coin = toss("left");
    // The interruption catches this coin just after its toss, so the bar must get it within three
    // steps and not after the full flight.
    level->status->Interrupt();
    Loop::Step(3);
    EXPECT_FALSE(coin);
    EXPECT_EQ(bar->count(), expected + 1);
}

TEST_F(EffectsInLevel, ASilentLevelLaunchesNoLookAndLeavesThePlayingOneAlone)
{
    const auto puff = [] {
        return Instantiate(LoadTemplate(R"({"components": {"Animation": {"clip": {"length": 1}},
            "AnimatedEffectController": {"kind": "Test", "name": "Puff", "usePool": true}}})"))
            ->GetComponent<AnimatedEffectController>();
    };
    // One puff has played and waits in the pool, the other plays.
    const auto parked = puff();
    gems[2]->Owner().AddComponent<AnimationObjectPlayer>()->PlayAnimation(parked);
    StepSeconds(1.2f);
    const auto playing = puff();
    const auto player = gems[0]->Owner().AddComponent<AnimationObjectPlayer>();
    player->PlayAnimation(playing);
    {
        // Silence holds until the closing brace below. Launches inside it come back empty and must
        // not touch the animation that the player is already showing.
        const Presentation::Silence silence;
        EXPECT_FALSE(player->PlayAnimation("Test", "Puff", player->OwnerRef()));
        EXPECT_EQ(player->currentAnimation, playing);
        EXPECT_TRUE(playing->isPlaying());
        EXPECT_FALSE(BlockerEffects::Launch("Test", "Puff", gems[1]->OwnerRef(), 1.0f));
        EXPECT_FALSE(BlockerEffects::Flash(gems[1], {}, Color::White(), 0.1f));
        EXPECT_FALSE(gems[1]->Destroying(DestroyType::Match));
    }
    EXPECT_TRUE(BlockerEffects::Flash(gems[1], {}, Color::White(), 0.1f));
    // Getting the parked puff here also shows that the silent requests did not take it out of the
    // pool.
    EXPECT_EQ(BlockerEffects::Launch("Test", "Puff", gems[1]->OwnerRef(), 1.0f), parked->OwnerRef());
}
