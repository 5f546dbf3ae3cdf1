/*
 * Checks that props follow the animation: a named clip or trigger brings a figure into a state,
 * the state's events reach its event controller, and that fades parts of the drawn figure in or
 * out and sets the matching flag on the animator. Tests read the result from the figure's parts,
 * from particle counts and, for the bottle, from captured pictures. Since props fade, the moment
 * of each look matters: simulated time is stepped to a point within a fade or past its end. Some
 * tests skip the animator and call the event controller directly.
 */
#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "characters/player/PlayerController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{

/// The shared clips reach the figure's event receiver: what a state takes out fades in and out as the state comes and goes.
class PropClips : public testing::Test
{
protected:
    // The area comes first, as the figures are put onto its cells. The closing 0.6 s lets them
    // settle before a test looks at their props; figures that tests add later mostly get the same
    // wait. A failed ASSERT here keeps the test's body from running.
    void SetUp() override
    {
        manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 4, 4);
        hero = manor.Put<PlayerController>("hero/Hero", "Player", "01_Area", {2, 2});
        orrin = manor.Put("orrin/Orrin", "Orrin", "01_Area", {3, 3});
        figure = orrin->GetComponent<Figure>();
        sparks = orrin->Owner().Find("CastSparks")->GetComponent<ParticleSystem>();
        ASSERT_TRUE(figure && sparks);
        support::StepSeconds(0.6f);
    }

    // True as soon as the animator's current state is the named one, false after 3 seconds. It
    // tells that the state was entered, not that its props have finished fading, which is why the
    // tests step further before they look at a part.
    static bool Reaches(const Ref<CharacterScriptController>& who, const char* state)
    {
        return support::StepUntil([who, state] { return who->animator->CurrentState().Is(state); }, 3);
    }

    TestManor manor;
    Ref<PlayerController> hero;
    Ref<CharacterScriptController> orrin;
    // The figure and the sparks are Orrin's; tests on anyone else look up their own.
    Ref<Figure> figure;
    Ref<ParticleSystem> sparks;
};

TEST_F(PropClips, ACastFadesTheStaffInAndStreamsSparksUntilItEndsAndTheStaffFadesAway)
{
    // A staff that was already out would make the fade below prove nothing.
    ASSERT_FALSE(figure->IsPartShown("Staff"));
    orrin->PlayAnimation("StartCastStand", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "CastStand"));
    // The fade takes half a second, so 0.2 s into the state the staff is shown but not yet whole.
    // The further 0.6 s brings it to 0.8 s, past the end of the fade, where the alpha must be
    // exactly 1.
    support::StepSeconds(0.2f);
    EXPECT_TRUE(figure->IsPartShown("Staff"));
    EXPECT_LT(figure->PartAlpha("Staff"), 0.8f) << "it fades in over half a second, not at once";
    EXPECT_TRUE(orrin->animator->GetBool(AnimatorProperties::Staff));
    support::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(figure->PartAlpha("Staff"), 1.0f);
    EXPECT_TRUE(sparks->emission);
    EXPECT_GT(sparks->particleCount(), 3) << "the cast's sparks stream for as long as it lasts";

    orrin->PlayAnimation("EndCastStand", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "Idle"));
    // Seen 0.2 s into Idle, the sparks have already stopped while the staff is still fading. After
    // 0.7 s in all it is gone, and the animator's flag with it.
    support::StepSeconds(0.2f);
    EXPECT_TRUE(figure->IsPartShown("Staff")) << "put away, it fades before it goes";
    EXPECT_FALSE(sparks->emission);
    support::StepSeconds(0.5f);
    EXPECT_FALSE(figure->IsPartShown("Staff"));
    EXPECT_FALSE(orrin->animator->GetBool(AnimatorProperties::Staff));
}

TEST_F(PropClips, WhoeverCarriesAStaffHoldsItAgainOnceTheirSceneIsOverAndTheMentorPutsHisAwayToSit)
{
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Area", {1, 3});
    const auto staffOf = [](const Ref<CharacterScriptController>& who) {
        return who->GetComponent<Figure>()->IsPartShown("Staff");
    };
    ASSERT_FALSE(staffOf(hero) || staffOf(orrin));
    // As the end of a scene of theirs puts each figure's props in order.
    for (const Ref<CharacterScriptController>& who : {Ref<CharacterScriptController>(hero), orrin, wren})
        who->AppearAndDisappearNeededMeshes();
    // Only the two who carry a staff are expected in StaffIdle. Wren's state is left open and only
    // her empty hand is checked.
    ASSERT_TRUE(Reaches(hero, "StaffIdle"));
    ASSERT_TRUE(Reaches(orrin, "StaffIdle"));
    // Much longer than a fade, so a staff that came out and was put away again would be noticed.
    support::StepSeconds(2.0f);
    EXPECT_TRUE(staffOf(hero) && staffOf(orrin)) << "they stand holding their staffs";
    EXPECT_FALSE(staffOf(wren)) << "one who carries no staff takes none out";

    // The 0.7 s covers the change of state and the half-second fade, so the staff must be fully
    // gone and not merely on its way.
    orrin->PlayAnimation("SitIdle", false, 0.05f, 0.0f);
    support::StepSeconds(0.7f);
    EXPECT_TRUE(orrin->animator->CurrentState().Is("SitIdle"));
    EXPECT_FALSE(staffOf(orrin));
    EXPECT_FALSE(orrin->animator->GetBool(AnimatorProperties::Staff));
}

TEST_F(PropClips, AFigureThatVanishesMidCastTakesItsSparksAlongAndBringsThemBackWhileItStillCasts)
{
    orrin->PlayAnimation("StartCastStand", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "CastStand"));
    support::StepSeconds(1.0f);
    ASSERT_GT(sparks->particleCount(), 3);
    orrin->StartDisappear(0.3f);
    // Just past the 0.3 s the figure takes to vanish. Stopping the emission alone would let sparks
    // already in the air live on, so a count of 0 means they were cleared as well.
    support::StepSeconds(0.35f);
    EXPECT_FALSE(sparks->emission);
    EXPECT_EQ(sparks->particleCount(), 0) << "the last sparks go out with the figure, not in the air where it stood";
    // No cast is started again here. The figure is still in its casting state, and appearing must
    // by itself bring the stream back.
    orrin->StartAppear(0.3f);
    support::StepSeconds(0.6f);
    EXPECT_TRUE(sparks->emission);
    EXPECT_GT(sparks->particleCount(), 0) << "back in sight in the middle of its cast, it sparks again";

    // The flame wisp's embers rise off it while it is seen, and go with it.
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "01_Area", {1, 1});
    const auto embers = glimmer->Owner().Find("Embers")->GetComponent<ParticleSystem>();
    // Time for embers to gather; without some in the air, the later count of 0 would show nothing.
    support::StepSeconds(1.5f);
    ASSERT_GT(embers->particleCount(), 0);
    // This figure has another controller, whose Disappear and Appear are routines that the test
    // has to start on it, unlike the StartDisappear and StartAppear used above.
    glimmer->StartCoroutine(glimmer->Disappear(0.3f));
    support::StepSeconds(0.4f);
    EXPECT_FALSE(embers->emission);
    EXPECT_EQ(embers->particleCount(), 0);
    glimmer->StartCoroutine(glimmer->Appear(0.3f));
    support::StepSeconds(1.0f);
    EXPECT_GT(embers->particleCount(), 0);
}

TEST_F(PropClips, APropTakenOutOrPutAwayWhileItStillFadesTheOtherWayEndsAsTheLaterAsked)
{
    const auto events = orrin->modelEventController;
    ASSERT_TRUE(events);
    // Only these asks, none of the idle's own.
    orrin->animator->SetEnabled(false);
    // 1 takes the staff out, 0 puts it away.
    events->Staff(1);
    support::StepSeconds(0.8f);
    ASSERT_TRUE(figure->IsPartShown("Staff"));
    // A cast that ends and another begun before the staff has gone: it stays out for the second one.
    events->Staff(0);
    // 0.2 s is inside the half-second fade out. If that fade were left running beside the new one,
    // it would hide the staff at its end, so the look comes a full second later.
    support::StepSeconds(0.2f);
    events->Staff(1);
    support::StepSeconds(1.0f);
    EXPECT_TRUE(figure->IsPartShown("Staff"));
    EXPECT_FLOAT_EQ(figure->PartAlpha("Staff"), 1.0f);
    // Taken out and put away again before it was whole: it goes.
    events->Staff(0);
    support::StepSeconds(1.0f);
    events->Staff(1);
    // The same clash the other way round: after 0.1 s the staff is barely visible when it is put
    // away, and a fade in that ran on would leave it showing.
    support::StepSeconds(0.1f);
    events->Staff(0);
    support::StepSeconds(1.0f);
    EXPECT_FALSE(figure->IsPartShown("Staff"));
}

TEST_F(PropClips, TheHeroLooksIntoHerMirrorAndPutsItAwayAgain)
{
    hero->PlayAnimation("StartMirror", false, 0.05f, 0.0f);
    // The clip asked for and the state reached have different names: StartMirror leads to
    // ShowMirror, EndMirror to HideMirror.
    ASSERT_TRUE(Reaches(hero, "ShowMirror"));
    support::StepSeconds(0.6f);
    EXPECT_TRUE(hero->GetComponent<Figure>()->IsPartShown("Mirror"));
    EXPECT_TRUE(hero->animator->GetBool(AnimatorProperties::Mirror));

    hero->PlayAnimation("EndMirror", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(hero, "HideMirror"));
    support::StepSeconds(0.6f);
    EXPECT_FALSE(hero->GetComponent<Figure>()->IsPartShown("Mirror"));
    EXPECT_FALSE(hero->animator->GetBool(AnimatorProperties::Mirror));
    // Nothing is played after EndMirror, so HideMirror has to lead back to Idle on its own.
    EXPECT_TRUE(Reaches(hero, "Idle"));
}

TEST_F(PropClips, AReaderTakesOutHerBookAndPutsItAwayAtTheEnd)
{
    orrin->PlayAnimation("ReadBook", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "Read"));
    support::StepSeconds(1.0f);
    EXPECT_TRUE(figure->IsPartShown("Book"));
    // No clip ends the reading; the state runs out by itself and must be back in Idle within the 3
    // seconds Reaches allows. The book has 0.3 s after that to go.
    ASSERT_TRUE(Reaches(orrin, "Idle"));
    support::StepSeconds(0.3f);
    EXPECT_FALSE(figure->IsPartShown("Book"));
}

TEST_F(PropClips, EachTaskTakesOutWhatItNeedsAndPutsItAwayWhenItEnds)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Area", {1, 1});
    const auto tilly = manor.Put("tilly/Tilly", "Tilly", "01_Area", {4, 1});
    support::StepSeconds(0.6f);
    // One prop-using state of one figure, and what it does to the figure's parts. The out parts
    // are hidden in Idle and shown during the task, the away parts are the reverse, and either
    // list may be empty.
    struct Task
    {
        Ref<CharacterScriptController> who;
        const char* trigger;
        const char* state;
        /// Out for the task, and the parts that make way for them meanwhile.
        std::vector<std::string> out;
        std::vector<std::string> away;
    };
    // Mend takes nothing out and only hides HammerAtBelt, while WaveWand does both. Bertram and
    // Orrin come up several times, so each of their tasks starts from what the one before left.
    const Task tasks[] = {
        {hero, "ShowCrystal", "Crystal", {"stone"}, {}},
        {bertram, "Stir", "Stir", {"spoon"}, {}},
        {bertram, "Drink", "Drink", {"Bottle"}, {}},
        {bertram, "Mend", "Mend", {}, {"HammerAtBelt"}},
        {orrin, "Brew", "Brew", {"botle"}, {}},
        {orrin, "Pour", "Pour", {"botle.001"}, {}},
        {tilly, "WaveWand", "Wand", {"stick", "stick_stone", "Cone"}, {"stick_body"}},
    };
    for (const Task& task : tasks)
    {
        const auto drawn = task.who->GetComponent<Figure>();
        // Gives the names of the parts that are not as they should be, so an empty string means
        // success and a failure says which part is wrong. For Tilly, shown(true) lists stick_body
        // if it is still visible, and shown(false) lists it if it is hidden. A name the rig
        // doesn't have is listed as well; otherwise a misspelt part could pass for a hidden one.
        const auto shown = [&](bool out) {
            std::string wrong;
            for (const std::string& part : task.out)
                if (drawn->IsPartShown(part) != out || !drawn->rig->HasPart(part))
                    wrong += part + " ";
            for (const std::string& part : task.away)
                if (drawn->IsPartShown(part) == out || !drawn->rig->HasPart(part))
                    wrong += part + " ";
            return wrong;
        };
        EXPECT_EQ(shown(false), "") << task.state << ": before";
        // Sets the trigger on the animator itself, without going through PlayAnimation.
        task.who->animator->SetTrigger(task.trigger);
        ASSERT_TRUE(Reaches(task.who, task.state)) << task.state;
        support::StepSeconds(1.0f);
        EXPECT_EQ(shown(true), "") << task.state << ": during";
        // Being shown is already true early in a fade; the full alpha tells that the fade has
        // finished.
        for (const std::string& part : task.out)
            EXPECT_FLOAT_EQ(drawn->PartAlpha(part), 1.0f) << task.state << ": " << part;
        // Allows 6 seconds instead of the 3 in Reaches, as the task has to play to its end first.
        // The next task may belong to the same figure, so it must not begin before this.
        ASSERT_TRUE(support::StepUntil([&task] { return task.who->animator->CurrentState().Is("Idle"); }, 6)) << task.state;
        support::StepSeconds(0.6f);
        EXPECT_EQ(shown(false), "") << task.state << ": after";
    }
    // Checked at the very end, long after the hero's crystal task, which was the first in the
    // list.
    EXPECT_FALSE(hero->animator->GetBool(AnimatorProperties::IsCrystal));
}

TEST_F(PropClips, TheStewardsHammerAndBottleComeOutAndGoAwayByTheirNames)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Area", {1, 1});
    const auto steward = bertram->GetComponent<StewardEventController>();
    const auto drawn = bertram->GetComponent<Figure>();
    ASSERT_TRUE(steward);
    support::StepSeconds(0.6f);
    // Pairs a member function with the part it shows, so both props go through the same steps. The
    // first entry spells out std::pair to fix the type, which lets the second be plain braces;
    // another prop fits in only if its function has the same signature. The part here is "hammer",
    // not the HammerAtBelt that Mend hides.
    for (const auto& [show, part] :
         {std::pair(&StewardEventController::Hammer, "hammer"), {&StewardEventController::Bottle, "Bottle"}})
    {
        EXPECT_FALSE(drawn->IsPartShown(part));
        ((*steward).*show)(1);
        // After 0.1 s the part is still fading in and after 0.4 s it is whole, so these props come
        // out faster than the half second the staff takes.
        support::StepSeconds(0.1f);
        EXPECT_TRUE(drawn->IsPartShown(part));
        EXPECT_LT(drawn->PartAlpha(part), 1.0f) << part << " fades in";
        support::StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(drawn->PartAlpha(part), 1.0f) << part;
        ((*steward).*show)(0);
        support::StepSeconds(0.4f);
        EXPECT_FALSE(drawn->IsPartShown(part)) << part;
    }
}

/// A bottle's liquid is drawn up to how full it is: drunk from, its picture shows the glass where the cordial was.
TEST_F(PropClips, DrinkingFromTheBottleEmptiesItsPictureAndItIsFullAgainNextTime)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Area", {1, 1});
    const auto steward = bertram->GetComponent<StewardEventController>();
    const auto drawn = bertram->GetComponent<Figure>();
    support::StepSeconds(0.6f);
    // Held still, so that only the bottle can change the picture.
    bertram->animator->SetEnabled(false);
    Screen::SetSize(160, 160);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 0.4f;
    // The camera is centred on the left hand, where the bottle is, and the same point later serves
    // as the middle of the area in which changes are allowed.
    const Vec3 hand = drawn->JointPosition("HandL");
    camera->Owner().SetPosition({hand.x, hand.y, 0});

    steward->Bottle(1);
    // Past the end of the bottle's fade, so that the first picture shows it whole and a later
    // difference can't come from its alpha.
    support::StepSeconds(0.5f);
    const Bitmap full = Screen::Capture();
    steward->BottleDrink(0);
    // The level changes over time, so the second picture is taken once the part's value has passed
    // 0.9.
    support::StepSeconds(1.2f);
    EXPECT_GT(drawn->PartValue("Bottle", "_Devider"), 0.9f);
    const Bitmap drunk = Screen::Capture();

    // The sum of the three channels, from 0 to 3 for colours within the usual range; alpha is left
    // out.
    const auto lightness = [](Color color) { return color.r + color.g + color.b; };
    int changed = 0;
    int lighter = 0;
    int far = 0;
    for (int x = 0; x < full.width; ++x)
        for (int y = 0; y < full.height; ++y)
        {
            const Color before = full.GetPixel(x, y);
            const Color after = drunk.GetPixel(x, y);
            // Skips pixels whose sum moved by less than 0.15, which is 0.05 on each channel when
            // they move alike, so slight differences in drawing are not counted.
            if (std::abs(lightness(before) - lightness(after)) < 0.15f)
                continue;
            ++changed;
            lighter += lightness(after) > lightness(before) ? 1 : 0;
            // Taken back to world units so that the limits fit the bottle's size whatever the size
            // of the screen: 0.12 to either side of the hand, 0.25 above or below it.
            const Vec3 at = camera->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), 0});
            far += std::abs(at.x - hand.x) > 0.12f || std::abs(at.y - hand.y) > 0.25f ? 1 : 0;
        }
    EXPECT_GT(changed, 150) << "the cordial is gone from the bottle";
    // Worked from left to right in whole numbers: with 160 changed pixels the limit is 1440 / 10 =
    // 144, so at least 145 must be lighter. Written as 9 / 10 first, it would come to 0.
    EXPECT_GT(lighter, changed * 9 / 10) << "the pale glass shows where the cordial was";
    EXPECT_EQ(far, 0) << "nothing but the bottle changes";

    // Putting the bottle away and taking it out is all that happens before the third picture, so
    // this alone must fill it again.
    steward->Bottle(0);
    support::StepSeconds(0.5f);
    steward->Bottle(1);
    support::StepSeconds(0.5f);
    const Bitmap again = Screen::Capture();
    int differs = 0;
    // The same limit of 0.15 as before, but here not one pixel may pass it. The pictures can be
    // compared point by point because neither the screen's size nor the camera has changed between
    // them.
    for (int x = 0; x < full.width; ++x)
        for (int y = 0; y < full.height; ++y)
            differs += std::abs(lightness(full.GetPixel(x, y)) - lightness(again.GetPixel(x, y))) < 0.15f ? 0 : 1;
    EXPECT_EQ(differs, 0) << "taken out again, the bottle is full";
}

}
}

namespace game
{

TEST_F(PropClips, EachKindOfTheHerosSpellShowsItsOwnSignAtHerHandAndNoOther)
{
    // Put on the map as a figure, she finds her event receiver as the map's placing of her does.
    hero->heroEventController = hero->modelEventController.As<HeroEventController>();
    const auto casts = hero->heroEventController;
    ASSERT_TRUE(casts);
    // The order matters: each name stands at the index its spell has in castAnimators, and the
    // loops below match the two by position alone. RainbowCast is the one whose name doesn't begin
    // with Cast.
    const std::vector<std::string> kinds{"CastEasy", "CastError",   "CastFire", "CastLight",
                                         "CastStar", "RainbowCast", "CastWater"};
    ASSERT_EQ(casts->castAnimators.size(), kinds.size());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
    {
        SCOPED_TRACE(kinds[kind]);
        hero->PlayAnimation("StartCast_" + kinds[kind] + "_0", false, 0.05f, 0.0f);
        // Time for the spell's animator to reach Casting and for its sign to become visible before
        // both are read.
        support::StepSeconds(0.8f);
        // Goes over every spell for each kind, 7 by 7, so a cast that also set off a neighbour's
        // spell would be caught as surely as one that set off none.
        for (std::size_t other = 0; other < kinds.size(); ++other)
        {
            const auto& spell = casts->castAnimators[other];
            const auto sign = spell->Owner().Find("SpellSign")->GetComponent<SpriteRenderer>();
            EXPECT_EQ(spell->CurrentState().Is("Casting"), other == kind) << kinds[other];
            // More than half visible counts as shown, so the sign's exact alpha during the cast
            // doesn't matter.
            EXPECT_EQ(sign->color.a > 0.5f, other == kind) << kinds[other];
        }
        hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
        // A kind lasts five seconds after EndCast_, so 5.5 s sees it out. The next kind then
        // starts with this spell at rest; otherwise its sign could still be showing and fail the
        // check on the others.
        support::StepSeconds(5.5f);
        EXPECT_TRUE(casts->castAnimators[kind]->CurrentState().Is("Rest")) << "the spell is over";
        EXPECT_EQ(casts->castType, HeroEventController::CastType::None);
    }
}

}
