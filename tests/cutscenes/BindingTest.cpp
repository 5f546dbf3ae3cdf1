/*
 * Checks how the tracks of a cutscene find their scene objects by name. A track name may carry an
 * id after # and a path to a child after a dot, as in "Bench#2.Lamp". The fixture builds a
 * timeline from a list of such names, RebindOutputs resolves them, and the director is then asked
 * what each track got. The last test goes through a whole template instead, where a clip reaches
 * its prop through the director's references.
 */
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// A cutscene whose tracks name the objects of the test, and the controller that binds them.
class Binding : public testing::Test
{
protected:
    // The id sits on the script controller and not in the object's name, so several objects can
    // share a name and still be told apart.
    Ref<SceneObject> MapObject(const std::string& name, int id)
    {
        const auto object = SceneObject::Create(name);
        object->AddComponent<SceneObjectScriptController>()->id = id;
        return object;
    }

    // Keeps the director in the fixture, so it must run before Bound, which has no director to ask
    // until then. Nothing is bound yet on return; that is left to the test.
    Ref<TimelineControllerBase> Cutscene(const std::vector<std::string>& trackNames)
    {
        std::string tracks;
        // The comma goes before every track but the first, so one name gives {...}, two give
        // {...},{...}, and an empty list leaves a valid empty array.
        for (const auto& name : trackNames)
            tracks += std::string(tracks.empty() ? "" : ",") + R"({ "name": ")" + name +
                      R"(", "kind": "Activation", "clips": [ { "start": 0, "end": 1 } ] })";
        const auto object = SceneObject::Create("Cutscene");
        director = object->AddComponent<PlayableDirector>();
        director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
        const auto controller = object->AddComponent<TimelineControllerBase>();
        controller->director = director;
        return controller;
    }

    Ref<SceneObject> Bound(const std::string& trackName) const { return director->GetBinding(trackName); }

    Ref<PlayableDirector> director;
};

}

TEST_F(Binding, IdsTellApartObjectsOfOneNameAndChildrenFollowTheDots)
{
    // The order of creation matters: where the id does not decide, the expectations below rely on
    // this bench coming before the other.
    const auto first = MapObject("Bench", 1);
    const auto second = MapObject("Bench", 2);
    const auto lamp = SceneObject::Create("Lamp", second);
    const auto single = MapObject("Fountain", 5);

    const auto controller =
        Cutscene({"Bench#2", "Bench#0", "Bench", "Bench#x", "Bench#2.Lamp", "Bench#2.Nothing", "Fountain#2", "Gone"});
    controller->RebindOutputs();
    EXPECT_EQ(Bound("Bench#2"), second);
    EXPECT_EQ(Bound("Bench#0"), first) << "id 0 matches any, so the first in the cache";
    EXPECT_EQ(Bound("Bench"), first) << "without an id, -1, which neither has";
    EXPECT_EQ(Bound("Bench#x"), first) << "an id that is not a number counts as -1";
    EXPECT_EQ(Bound("Bench#2.Lamp"), lamp);
    EXPECT_FALSE(Bound("Bench#2.Nothing")) << "a child that is not there leaves the track unbound";
    EXPECT_EQ(Bound("Fountain#2"), single) << "the only object of its name binds whatever its id";
    EXPECT_FALSE(Bound("Gone"));
    // Two of the eight names stay unbound, "Bench#2.Nothing" and "Gone", and one would be enough
    // to make this false.
    EXPECT_FALSE(controller->AreAllOutputsBinded());
}

TEST_F(Binding, ABindingOnceMadeStaysUntilItsObjectGoes)
{
    const auto bench = MapObject("Bench", 1);
    const auto controller = Cutscene({"Bench"});
    controller->RebindOutputs();
    ASSERT_EQ(Bound("Bench"), bench);
    // The name now fits two objects, but the track already has its binding, so the second round
    // must leave it alone.
    const auto other = MapObject("Bench", 2);
    controller->RebindOutputs();
    EXPECT_EQ(Bound("Bench"), bench);
    EXPECT_TRUE(controller->AreAllOutputsBinded());
}

TEST_F(Binding, TheContentsListOfAnAmbientSceneNamesItsCast)
{
    // The test makes no objects for these names and never rebinds, so the list is drawn from the
    // track names themselves. "Player#3.Hand" is cut down to "Player", and "Bench" is left out
    // just as the markers are.
    const auto controller = Cutscene({"Markers", "Player#3.Hand", "Bench"});
    EXPECT_EQ(controller->GetUsedCharacterNames(), (std::vector<std::string>{"Player"}))
        << "markers are no character, and an id is dropped";
}

TEST(CutsceneReferences, ACopyCarriesItsOwnPropAndATemplateNamingAnUnknownOneIsRefused)
{
    const auto pack =
        support::OpenPack("refs", {{"Carry.timeline.json", R"({ "tracks": [ { "name": "Wren", "kind": "AttachObject",
        "clips": [ { "start": 0, "end": 1, "attachingObject": "Sparkle" } ] } ] })"}});
    const std::string cutscene = R"({ "components": { "PlayableDirector": { "timeline": "refs/Carry", "references": REFERENCES },
        "TimelineController": {} }, "children": { "Sparkle": {} } })";
    // The search is case-sensitive, so it passes over the key "references" and finds the
    // placeholder in capitals. That stands without quotes, which lets a whole JSON object take its
    // place.
    const auto withReferences = [&](const std::string& references) {
        std::string text = cutscene;
        return text.replace(text.find("REFERENCES"), std::string_view("REFERENCES").size(), references);
    };

    const auto figure = SceneObject::Create("Wren");
    figure->SetPosition({3, 4, 0});
    // A decoy with the same name as the copy's child. It stays at the origin, so a clip that
    // looked its prop up by name across the scene would be caught moving it.
    const auto mapSparkle = SceneObject::Create("Sparkle");
    const auto copy = Instantiate(support::LoadTemplate(withReferences(R"({ "Sparkle": "Sparkle" })")));
    const auto director = copy->GetComponent<PlayableDirector>();
    // The copy binds its tracks during later steps, so playback waits until the figure is found.
    ASSERT_TRUE(support::StepUntil([&] { return director->GetBinding("Wren") == figure; }, 1));
    director->Play();
    // Half a second is the middle of the clip, which runs from 0 to 1, so the prop is still
    // attached when its position is read.
    support::StepSeconds(0.5f);
    EXPECT_EQ(copy->Find("Sparkle")->Position(), Vec3(3, 4, 0)) << "the copy's own sparkle follows the figure";
    EXPECT_EQ(mapSparkle->Position(), Vec3(0)) << "and not another object of its name";

    try
    {
        // The refusal must come while the template is being loaded, before any copy is made. If
        // nothing is thrown, the next line records the failure.
        support::LoadTemplate(withReferences("{}"));
        ADD_FAILURE() << "a clip that names a reference the director lacks is refused";
    }
    catch (const std::exception& error)
    {
        EXPECT_THAT(error.what(), testing::HasSubstr("no reference \"Sparkle\""));
    }
}
