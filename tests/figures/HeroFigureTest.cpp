/*
 * Plays the heroine through the states that the story asks for: walking, talking, sitting,
 * casting, vanishing and handling her props. Each test makes a fresh figure, sets the animator's
 * parameters as the story would and steps the time until the expected state is reached. Positions
 * of joints and the parts shown then tell whether the pose is really struck and not merely named.
 * The poses to try are gathered from the cutscenes themselves, so a new cast in the story is
 * tested as well.
 */
#include "support/Support.h"

#include "characters/events/ModelEventController.h"
#include "cutscenes/tracks/charactercast/CharacterCastTrack.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetPack.h"
#include "engine/figure/Figure.h"
#include "engine/timeline/TimelineAsset.h"

#include <set>

using namespace engine;

namespace
{

struct Hero
{
    Hero() : object(Instantiate(Assets::Find<SceneObject>("hero/Hero"))) {}

    // At most three seconds of stepping, and a state still being blended in does not count.
    bool Reaches(NameHash state)
    {
        return support::StepUntil([&] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, 3);
    }

    // Has to stay the first member: the two below are initialised from it in the order of
    // declaration.
    Ref<SceneObject> object;
    Ref<Animator> animator = object->GetComponent<Animator>();
    Ref<Figure> figure = object->GetComponent<Figure>();
};

/// The poses that the story's casts name, by the CharacterCast clips of its cutscenes, and the two of the story's
/// "StartCast_<kind>_0" and "_1".
std::set<int> CastPosesOfTheStory()
{
    // The set merges poses named by several clips, so each is tried once. Clips of other kinds
    // fail the cast and are passed over.
    std::set<int> poses{0, 1};
    for (const char* chapter : {"chapter1", "chapter2"})
        for (const auto& timeline : Assets::Pack(chapter)->LoadAll<TimelineAsset>())
            for (const auto& track : timeline->tracks)
                for (const auto& clip : track->clips)
                    if (const auto cast = std::dynamic_pointer_cast<game::CharacterCastClip>(clip))
                        poses.insert(cast->castAnimation);
    return poses;
}

}

TEST(HeroFigure, AnswersTheStoryThroughTheGraphThatAllFiguresShare)
{
    Hero hero;
    ASSERT_TRUE(hero.Reaches("Idle"));

    // Both are set before any step: running takes the two together, where walking needs isMove
    // alone.
    hero.animator->SetTrigger("isRun");
    hero.animator->SetTrigger("isMove");
    EXPECT_TRUE(hero.Reaches("Run"));
    // The state reached is still Run; Is answers to "Move" for it too, which the talk check below
    // relies on.
    EXPECT_TRUE(hero.animator->CurrentState().Is("Move")) << "running counts as moving";
    hero.animator->SetTrigger("isTalk");
    support::StepSeconds(0.5f);
    EXPECT_TRUE(hero.animator->CurrentState().Is("Move")) << "no talking on the way";
    // The trigger found no use while she moved. Taken back here, it cannot start a talk once she
    // is idle.
    hero.animator->ResetTrigger("isTalk");
    hero.animator->SetTrigger("isIdle");
    EXPECT_TRUE(hero.Reaches("Idle"));

    // The number 7 has no talk of its own here and has to fall back to the plain one.
    const std::pair<int, const char*> emotions[] = {{0, "Talk"}, {1, "TalkJoy"}, {2, "TalkSad"}, {7, "Talk"}};
    for (const auto& [emoji, state] : emotions)
    {
        // Set before the trigger, so that the number is there when the graph chooses the talk.
        hero.animator->SetInteger("EmojiId", emoji);
        hero.animator->SetTrigger("isTalk");
        EXPECT_TRUE(hero.Reaches(state)) << emoji;
        EXPECT_TRUE(hero.Reaches("Idle")) << "a talk ends by itself";
    }
    for (int idle = 0; idle < 4; ++idle)
    {
        // The parameter counts from 0 and the states from 1: IdleId 0 leads to "Idle1" and 3 to
        // "Idle4".
        hero.animator->SetInteger("IdleId", idle);
        hero.animator->SetTrigger("isIdleOther");
        EXPECT_TRUE(hero.Reaches("Idle" + std::to_string(idle + 1)));
        hero.animator->SetTrigger("isIdle");
        EXPECT_TRUE(hero.Reaches("Idle"));
    }

    // Seated, she talks without getting up, and stands once the bool is off.
    hero.animator->SetBool("Sit", true);
    EXPECT_TRUE(hero.Reaches("SitIdle"));
    // The height of the hips while seated; standing up has to raise them by more than 0.05, so a
    // change of state without a change of pose would fail.
    const float seated = hero.figure->JointPosition("Hips").y;
    hero.animator->SetTrigger("isTalk");
    EXPECT_TRUE(hero.Reaches("SitTalk"));
    EXPECT_TRUE(hero.Reaches("SitIdle"));
    hero.animator->SetBool("Sit", false);
    EXPECT_TRUE(hero.Reaches("Idle"));
    EXPECT_GT(hero.figure->JointPosition("Hips").y, seated + 0.05f);

    for (const char* bool_ : {"CastStand", "CastLong", "CastLong2", "Wind", "Spoon", "Lie"})
    {
        hero.animator->SetBool(bool_, true);
        // Lying is the one that rests in a state of another name. The bool's name is made a string
        // first, because == on two plain character pointers compares addresses.
        EXPECT_TRUE(hero.Reaches(std::string(bool_) == "Lie" ? "LieIdle" : bool_)) << bool_;
        hero.animator->SetBool(bool_, false);
        EXPECT_TRUE(hero.Reaches("Idle")) << bool_;
    }
}

TEST(HeroFigure, AppearsAndVanishesWithAPirouetteThroughHerFacings)
{
    Hero hero;
    // A yaw of 315 faces south-east, which the last check expects to find again after the turn.
    hero.figure->SetYaw(315);
    // Started by the state's name, without a parameter.
    hero.animator->CrossFadeInFixedTime("MagicDisappear", 0.1f);
    std::set<Facing> seen;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            // Noted at each step, since a facing may last just a moment; at the end the set must
            // hold eight different ones.
            seen.insert(hero.figure->facing());
            return hero.animator->CurrentState().Is("MagicDisappear") && hero.animator->CurrentState().normalizedTime >= 1;
        },
        2));
    EXPECT_EQ(seen.size(), 8u);
    // A second after the clip has run out the state must not have moved on by itself.
    support::StepSeconds(1);
    EXPECT_TRUE(hero.animator->CurrentState().Is("MagicDisappear")) << "she stays gone";

    hero.animator->CrossFadeInFixedTime("MagicAppear", 0.1f);
    EXPECT_TRUE(hero.Reaches("Idle"));
    EXPECT_EQ(hero.figure->facing(), Facing::SE) << "the pirouette ends where she faced";
}

TEST(HeroFigure, EveryCastOfTheStoryStrikesThePoseItNamesHoldsItAndComesBack)
{
    // 0 thrusts the staff up, 1 flings both arms up, 2 and above sweep the staff up with the free arm out.
    const auto strokeOf = [](int pose) { return pose == 0 ? "CastPoint" : pose == 1 ? "CastSweep" : "CastRaise"; };
    const std::set<int> poses = CastPosesOfTheStory();
    // Poses 0 and 1 are put in by hand, so finding 2 shows that the cutscenes' clips were really
    // read.
    EXPECT_TRUE(poses.contains(2)) << "the story's own casts";
    for (const int pose : poses)
    {
        // A new figure for each pose, so that no parameter or prop is left from the one before.
        Hero hero;
        ASSERT_TRUE(hero.Reaches("Idle"));
        // Measured at idle, as the height to compare with both when the pose is held and when she
        // is back.
        const float rest = hero.figure->JointPosition("HandL").y;
        // The pose is set before the bool that starts the cast, so that the graph finds it when it
        // chooses the stroke.
        hero.animator->SetFloat("CastAnimation", static_cast<float>(pose));
        hero.animator->SetBool("CastAnimated", true);
        const std::string stroke = strokeOf(pose);
        EXPECT_TRUE(hero.Reaches(stroke)) << pose;
        const std::string held = stroke + "Hold";
        EXPECT_TRUE(hero.Reaches(held)) << pose;
        EXPECT_GT(hero.figure->JointPosition("HandL").y, rest + 0.2f) << held << ": her staff hand is up";
        EXPECT_TRUE(hero.figure->IsPartShown("Staff")) << held;

        // With the bool still on, the trigger leads out of the hold, through the stroke and into
        // the hold again.
        hero.animator->SetTrigger("isNextStage");
        EXPECT_TRUE(hero.Reaches(stroke)) << pose << ": the next stage strikes again";
        EXPECT_TRUE(hero.Reaches(held)) << pose;

        hero.animator->SetBool("CastAnimated", false);
        EXPECT_TRUE(hero.Reaches("Idle")) << pose;
        EXPECT_NEAR(hero.figure->JointPosition("HandL").y, rest, 0.05f) << pose;
    }

    Hero hero;
    hero.animator->SetFloat("CastAnimation", 2);
    hero.animator->SetBool("CastAnimated", true);
    ASSERT_TRUE(hero.Reaches("CastRaise"));
    // Switched off in the stroke, before the hold is reached, which is another way out than the
    // one tried above.
    hero.animator->SetBool("CastAnimated", false);
    EXPECT_TRUE(hero.Reaches("Idle")) << "a cast ended in its stroke comes back at once";
}

TEST(HeroFigure, LooksIntoHerMirrorAndHoldsUpHerCrystalByTheirParameters)
{
    Hero hero;
    ASSERT_TRUE(hero.Reaches("Idle"));

    // A look from rest takes the mirror out and puts it away again.
    hero.animator->SetTrigger("LookMirror");
    EXPECT_TRUE(hero.Reaches("LookMirror"));
    // The prop is asked about 0.6 seconds later, so that it has time to appear; putting it away
    // below gets as long.
    support::StepSeconds(0.6f);
    EXPECT_TRUE(hero.figure->IsPartShown("Mirror"));
    EXPECT_TRUE(hero.Reaches("HideMirror"));
    EXPECT_TRUE(hero.Reaches("Idle"));
    support::StepSeconds(0.6f);
    EXPECT_FALSE(hero.figure->IsPartShown("Mirror"));

    // Held up (the story's "StartMirror" sets isCrystal), a look returns to holding it, until isCrystal goes off.
    hero.animator->SetBool("isCrystal", true);
    // Goes straight to the state while isCrystal is on. From idle the same bool leads to
    // "CrystalHold" and the stone, as shown further down, so where she starts decides which prop
    // she holds up.
    hero.animator->CrossFadeInFixedTime("ShowMirror", 0.2f);
    EXPECT_TRUE(hero.Reaches("ShowMirror"));
    hero.animator->SetTrigger("LookMirror");
    EXPECT_TRUE(hero.Reaches("LookMirror"));
    EXPECT_TRUE(hero.Reaches("ShowMirror"));
    EXPECT_TRUE(hero.figure->IsPartShown("Mirror"));
    hero.animator->SetBool("isCrystal", false);
    EXPECT_TRUE(hero.Reaches("HideMirror"));
    EXPECT_TRUE(hero.Reaches("Idle"));

    hero.animator->SetBool("isCrystal", true);
    // From idle the bool alone brings out the stone, and the mirror has no part in it.
    EXPECT_TRUE(hero.Reaches("CrystalHold"));
    support::StepSeconds(0.6f);
    EXPECT_TRUE(hero.figure->IsPartShown("stone"));
    hero.animator->SetBool("isCrystal", false);
    EXPECT_TRUE(hero.Reaches("Idle"));
    support::StepSeconds(0.6f);
    EXPECT_FALSE(hero.figure->IsPartShown("stone"));
}

TEST(HeroFigure, HoldsTheStaffSheIsGivenUntilSheWalks)
{
    Hero hero;
    ASSERT_TRUE(hero.Reaches("Idle"));
    const auto props = hero.object->GetComponent<game::ModelEventController>();
    ASSERT_TRUE(props);
    // The staff comes through the component that handles her props, not by a parameter set here,
    // and the graph has to follow into an idle of its own.
    props->ActivateMesh("Staff");
    EXPECT_TRUE(hero.Reaches("StaffIdle"));
    // Longer than a passing state needs, to tell a lasting idle from one that falls back by
    // itself.
    support::StepSeconds(3);
    EXPECT_TRUE(hero.animator->CurrentState().Is("StaffIdle")) << "her idle keeps it out";
    EXPECT_TRUE(hero.figure->IsPartShown("Staff"));

    hero.animator->SetTrigger("isMove");
    EXPECT_TRUE(hero.Reaches("Move"));
    hero.animator->SetTrigger("isIdle");
    EXPECT_TRUE(hero.Reaches("Idle"));
    // Leaves time for a return to "StaffIdle", which would come if the walk had hidden the staff
    // without clearing the bool.
    support::StepSeconds(1);
    EXPECT_TRUE(hero.animator->CurrentState().Is("Idle")) << "the walk put it away";
    EXPECT_FALSE(hero.figure->IsPartShown("Staff"));
    // The bool itself has to be off, besides the part being hidden.
    EXPECT_FALSE(hero.animator->GetBool("Staff"));
}
