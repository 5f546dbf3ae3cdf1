/*
 * Checks the characters that the game ships against the animation graph they share: that their
 * rigs, props and costumes have the parts named for them, and that their states follow from bools
 * and triggers. The figures are found by searching the built bundles, so a new one is tested
 * without being listed here. Most tests make a figure from its template, set a parameter on its
 * animator, step the time until a state is reached and then ask the figure which parts it shows.
 * The talk tables are read as text.
 */
#include "support/Support.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/base/Strings.h"
#include "engine/describe/Data.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureRig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace
{

/// Every character drawn on the bones: each rig of the build's bundles, and the template of the same name that wears it.
std::map<std::string, Ref<SceneObject>> ShippedFigures()
{
    std::map<std::string, Ref<SceneObject>> figures;
    for (const auto& file : std::filesystem::directory_iterator(Application::dataPath() / "bundles"))
    {
        // Packs are the files without an extension; whatever else lies in the folder gives null
        // and is passed over.
        const auto pack = file.path().extension().empty() ? Assets::Pack(file.path().filename().string()) : nullptr;
        if (!pack)
            continue;
        for (const std::string& name : pack->Names(FigureRig::suffix))
        {
            // The pack and the rig make the address, as "wren" and "Wren" make "wren/Wren".
            const std::string address = pack->Name() + "/" + name;
            // A template that is not found is kept as null, so that the test can name the rig that
            // lacks one.
            figures[address] = Assets::Find<SceneObject>(address);
        }
    }
    return figures;
}

std::string Trimmed(std::string_view text)
{
    // Cuts white space at both ends: in a line break, "3,Wow" and a space, the first kept
    // character is at 1 and the last at 5, so 5 - 1 + 1 = 5 characters stay. Text of nothing but
    // white space has no first character and gives an empty string before substr could be asked to
    // start past the end.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Steps for at most three seconds. The state counts once the transition into it is over, so a
// state that is merely being blended in does not pass.
bool Reaches(const Ref<Animator>& animator, const std::string& state)
{
    return support::StepUntil([&] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, 3);
}

}

TEST(CastFigures, EveryFigureStandsOnTheSharedGraphWithThePropsItSwitchesAndThePartsOfItsCostumes)
{
    const auto shared = Assets::Find<AnimatorController>("figures/Figure");
    ASSERT_TRUE(shared);
    const auto figures = ShippedFigures();
    // Named one by one, because the loop below goes through what was found and would pass over a
    // figure that is absent from the bundles.
    for (const char* member :
         {"hero/Hero", "orrin/Orrin", "bertram/Bertram", "wren/Wren", "tilly/Tilly", "owl/owl", "students/Boy1", "students/Boy2",
          "students/Boy3", "students/Girl1", "students/Girl2", "students/Girl3"})
        EXPECT_TRUE(figures.contains(member)) << member << " is one of the cast";

    for (const auto& [address, source] : figures)
    {
        ASSERT_TRUE(source) << address << " has no template beside its rig";
        const auto object = Instantiate(source);
        const auto figure = object->GetComponent<Figure>();
        const auto animator = object->GetComponent<Animator>();
        ASSERT_TRUE(figure && animator) << address;
        // Compares the two references, so the figure has to wear the rig found under its own
        // address.
        EXPECT_EQ(figure->rig, Assets::Find<FigureRig>(address)) << address << " wears another rig";
        // The figure's animator may have states of its own besides; here it must know those of the
        // shared graph, looked up by hash.
        for (const auto& state : shared->states)
            EXPECT_TRUE(animator->HasState(state.hash)) << address << " lacks the state " << state.name;
        // The shared clips take these out and put them away.
        for (const char* prop : {"Staff", "Carry"})
            EXPECT_TRUE(figure->rig->HasPart(prop)) << address << " has nothing to show as " << prop;

        // Costumes are optional: a figure without this text is done here.
        const auto costumes = Assets::Find<TextAsset>(address + "Appearances");
        if (!costumes)
            continue;
        for (const auto& [costume, look] : Data::Parse(costumes->text, address).Members())
        {
            // The figure's own clothes, which take a costume off, show nothing of their own.
            if (costume == "Everyday")
            {
                EXPECT_FALSE(look.Has("parts")) << address;
                continue;
            }
            ASSERT_TRUE(look.Has("parts")) << address << " " << costume;
            // The costume names parts by text, so a misspelt name would show up nowhere else than
            // in the rig's answer.
            for (const auto& [part, shown] : look["parts"].Members())
                EXPECT_TRUE(figure->rig->HasPart(part)) << address << "'s costume " << costume << " names " << part;
        }
    }
}

TEST(CastFigures, CastingTakesOutTheStaffWithSparksAndIdlingPutsThePropsAway)
{
    const auto wren = Instantiate(Assets::Find<SceneObject>("wren/Wren"));
    const auto figure = wren->GetComponent<Figure>();
    const auto animator = wren->GetComponent<Animator>();
    const auto sparks = wren->Find("CastSparks")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(Reaches(animator, "Idle"));
    EXPECT_FALSE(figure->IsPartShown("Staff"));

    animator->SetBool("CastStand", true);
    ASSERT_TRUE(Reaches(animator, "CastStand"));
    // Gives the clip time to take the staff out and the sparks time to appear; on reaching the
    // state neither need have happened.
    support::StepSeconds(0.3f);
    EXPECT_TRUE(figure->IsPartShown("Staff"));
    EXPECT_GT(sparks->particleCount(), 0);
    animator->SetBool("CastStand", false);
    ASSERT_TRUE(Reaches(animator, "Idle"));
    // Put away, the staff fades over half a second before it goes.
    support::StepSeconds(0.6f);
    EXPECT_FALSE(figure->IsPartShown("Staff"));

    // Wren goes through the same state as the steward below, yet the prop to look at is the broom,
    // which stirring must not take away.
    animator->SetBool("Spoon", true);
    ASSERT_TRUE(Reaches(animator, "Spoon"));
    EXPECT_TRUE(figure->IsPartShown("Broom")) << "the broom stays in her hand while she stirs";
    animator->SetBool("Spoon", false);
    ASSERT_TRUE(Reaches(animator, "Idle"));

    // The steward, who has a spoon, takes it out to stir and puts it away as he stands idle again.
    const auto bertram = Instantiate(Assets::Find<SceneObject>("bertram/Bertram"));
    const auto steward = bertram->GetComponent<Figure>();
    const auto stirs = bertram->GetComponent<Animator>();
    ASSERT_TRUE(Reaches(stirs, "Idle"));
    stirs->SetBool("Spoon", true);
    ASSERT_TRUE(Reaches(stirs, "Spoon"));
    support::StepSeconds(0.3f);
    EXPECT_TRUE(steward->IsPartShown("spoon"));
    EXPECT_TRUE(steward->IsPartShown("Tray")) << "the tray stays in his other hand";
    stirs->SetBool("Spoon", false);
    ASSERT_TRUE(Reaches(stirs, "Idle"));
    // A shorter wait than for the staff above: the spoon has to be gone within 0.3 seconds of
    // standing idle.
    support::StepSeconds(0.3f);
    EXPECT_FALSE(steward->IsPartShown("spoon"));
}

TEST(CastFigures, TheStorysPeopleWearClothesOfTheirOwnAndHoldWhatTheyAreKnownBy)
{
    // The address, the beginning that the names of their own clothes carry, and a prop to be seen
    // while idle, or an empty text for none. Bertram stands twice because he has two props.
    const std::tuple<const char*, const char*, const char*> people[] = {{"orrin/Orrin", "orrin_", ""},
                                                                        {"bertram/Bertram", "bertram_", "Tray"},
                                                                        {"bertram/Bertram", "bertram_", "HammerAtBelt"},
                                                                        {"wren/Wren", "wren_", "Broom"},
                                                                        {"tilly/Tilly", "tilly_", "Lantern"}};
    for (const auto& [address, own, prop] : people)
    {
        const auto object = Instantiate(Assets::Find<SceneObject>(address));
        const auto figure = object->GetComponent<Figure>();
        // Looks at the clothes on the trunk from three sides. Parts with a name or without a
        // sprite are left out, so a switched prop need not carry the person's own prefix.
        for (const Facing facing : {Facing::S, Facing::E, Facing::N})
            for (const auto& part : figure->rig->ViewOf(facing).parts)
                if ((part.bone == "Body" || part.bone == "Hips") && part.name.empty() && part.sprite)
                    EXPECT_THAT(part.sprite->name, testing::HasSubstr(own))
                        << address << " wears " << part.sprite->name << " facing " << FigureRig::NameOf(facing);
        // Tests the first character, since comparing the pointer would not tell whether the text
        // is empty.
        if (*prop == '\0')
            continue;
        ASSERT_TRUE(Reaches(object->GetComponent<Animator>(), "Idle"));
        EXPECT_TRUE(figure->rig->HasPart(prop) && figure->IsPartShown(prop)) << address << " idles without " << prop;
    }
}

TEST(CastFigures, TheHerosCastsAnswerTheirBoolsAndTriggers)
{
    const auto hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"));
    const auto animator = hero->GetComponent<Animator>();
    ASSERT_TRUE(Reaches(animator, "Idle"));
    // For these casts the bool and the state have the same name; each is switched off again so
    // that the next starts from idle.
    for (const char* cast : {"Cast2", "Cast2Simple", "CastLong3"})
    {
        animator->SetBool(cast, true);
        EXPECT_TRUE(Reaches(animator, cast)) << cast;
        animator->SetBool(cast, false);
        EXPECT_TRUE(Reaches(animator, "Idle")) << cast;
    }
    const std::pair<const char*, const char*> triggers[] = {
        {"isCast", "Cast"}, {"FinishCast", "CastFinish"}, {"MissCast", "CastMiss"}};
    // A trigger is set once and nothing ends the state by hand, so the way back to idle has to
    // come from the graph.
    for (const auto& [trigger, state] : triggers)
    {
        animator->SetTrigger(trigger);
        EXPECT_TRUE(Reaches(animator, state)) << trigger;
        EXPECT_TRUE(Reaches(animator, "Idle")) << state << " ends by itself";
    }
}

TEST(CastFigures, TalkTablesGiveEachEmotionANumberTheGraphKnows)
{
    // The graph talks plainly for 0, with joy for 1, with sorrow for 2, in surprise for 3, in anger for 4 and sternly for 5.
    // Glimmer, drawn as a flat picture, talks with one face; its table keeps to the first three.
    constexpr int lastEmotion = 5;
    // Each table with how many different numbers it should use. Several names may share a number,
    // so the count of entries can be larger.
    for (const auto& [table, talks] : {std::pair{"hero/HeroAnimation", 6u},
                                       {"orrin/OrrinAnimation", 6u},
                                       {"bertram/BertramAnimation", 6u},
                                       {"wren/WrenAnimation", 6u},
                                       {"tilly/TillyAnimation", 6u},
                                       {"owl/OwlAnimation", 6u},
                                       {"glimmer/GlimmerAnimation", 3u}})
    {
        const auto text = Assets::Find<TextAsset>(table);
        ASSERT_TRUE(text) << table;
        std::set<std::string> names;
        std::set<int> numbers;
        // A view into the asset's text, which the reference above keeps alive through the loop.
        std::string_view rest = text->text;
        // What follows the last ';' is not an entry.
        for (auto end = rest.find(';'); end != std::string_view::npos; end = rest.find(';'))
        {
            // Takes one entry off the front. With "0,Calm;1,Joy;" the first round reads "0,Calm"
            // as number 0 and name "Calm", and leaves "1,Joy;" for the next.
            const std::string entry = Trimmed(rest.substr(0, end));
            rest.remove_prefix(end + 1);
            const auto comma = entry.find(',');
            ASSERT_NE(comma, std::string::npos) << table << ": " << entry;
            // Throws if the entry does not begin with a number, which also fails the test.
            const int number = std::stoi(entry.substr(0, comma));
            EXPECT_TRUE(number >= 0 && number <= lastEmotion) << table << ": " << entry;
            // Compared in lower case, so "Joy" and "joy" count as the same name; insert tells by
            // its second value whether the name was new.
            EXPECT_TRUE(names.insert(ToLower(entry.substr(comma + 1))).second) << table << " names twice: " << entry;
            numbers.insert(number);
        }
        // Six different numbers, each already checked to lie between 0 and 5, can only be all six.
        EXPECT_EQ(numbers.size(), talks) << table << " reaches every talk of the graph";
        // The loop stops at the last ';', so an entry without one after it would be left over here
        // unread.
        EXPECT_TRUE(Trimmed(rest).empty()) << table << " ends with an entry that would be lost: " << rest;
    }
}

TEST(CastFigures, TheFlameWispFlickersThroughItsFrames)
{
    const auto glimmer = Instantiate(Assets::Find<SceneObject>("glimmer/Glimmer"));
    const auto sprite = glimmer->GetComponent<SpriteRenderer>();
    std::set<const Sprite*> frames;
    // The condition is always false, so the stepping lasts the full second and the set gathers
    // each sprite shown on the way, counted once by its address.
    support::StepUntil(
        [&] {
            frames.insert(sprite->sprite.get());
            return false;
        },
        1);
    EXPECT_EQ(frames.size(), 4u);
}
