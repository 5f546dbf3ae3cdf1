/*
 * Runs the packer program on small content trees and checks what it builds and what it complains
 * of. The fixture writes sources into a temporary folder, Pack starts the packer as a process of
 * its own and returns its error output, and the tests read the result back through the engine's
 * assets or straight from a bundle's archive. The sources stay between calls of Pack, so a test
 * can change one of them, pack again and compare the two builds.
 */
#include "boot/bundles/BundlesListSerializer.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "support/Support.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace engine;
using testing::HasSubstr;

namespace
{
// The left half is red and the right half takes its fill from "night", a gradient that this
// drawing doesn't define: the fixture writes it to _shared/sky.svg. With the scale of 2, the 40 by
// 20 units become 80 by 40 texels.
const std::string square =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-scale="2" data-border="1 2 3 4">
    <rect width="20" height="20" fill="#ff0000"/><rect x="20" width="20" height="20" fill="url(#night)"/></svg>)svg";

/// The tile sets that a level names, each with one tile.
const std::pair<const char*, const char*> tileSets[] = {
    {"Cells", "cell_1"}, {"Gems", "blue"}, {"Bombs", "horizontal"}, {"Markers", "generate"}, {"Mechanics", "box_1"}};

// The French part is a parameter so that a test can leave a language out or append one that the
// game doesn't have.
std::string TextsOf(const std::string& tag, const std::string& french = "<fr>Jouer</fr>")
{
    return fmt::format(
        "<texts><text tag='{}' builtIn='true'><en>Play</en><ru>Играть</ru><de>Los</de><es>Jugar</es>{}</text></texts>", tag,
        french);
}

/// A level of one board, all cells with a blue gem on each, whose goal is so many of that name.
std::string LevelText(const std::string& goal, int count = 10)
{
    // The board's 88 cells; each layer needs exactly that many numbers to match its width and
    // height.
    constexpr int cells = 11 * 8;
    const auto layer = [](const char* name, int gid) {
        return fmt::format(R"(<layer name="{}" width="11" height="8"><data encoding="csv">{}</data></layer>)", name,
                           fmt::join(std::vector<int>(cells, gid), ","));
    };
    std::string references;
    // With one tile to a set the first ids run on without gaps: Cells gets 1, Gems 2, Bombs 3,
    // Markers 4 and Mechanics 5. So the layers below lay tile 1, "cell_1", and tile 2, "blue".
    // Another order of the sets or a second tile in one of them would shift these numbers.
    for (int set = 0; set < std::ssize(tileSets); ++set)
        references += fmt::format(R"(<tileset firstgid="{}" source="../TileSets/{}.tsx"/>)", 1 + set, tileSets[set].first);
    return fmt::format(R"(<map width="11" height="8"><properties>
        <property name="Collect_FirstTarget" value="{}"/><property name="Collect_FirstTarget_Count" type="int" value="{}"/>
        <property name="Limit_Type" value="moves"/><property name="Limit_Moves" type="int" value="20"/>
        <property name="chanceBerry" type="int" value="20"/></properties>{}<group id="1">{}{}</group></map>)",
                       goal, count, references, layer("Cells", 1), layer("Gems, Bombs, Mechanics", 2));
}

class Packer : public testing::Test
{
protected:
    Packer()
    {
        // Every test's content includes the square, and the square needs this gradient, so both
        // are written before the first Pack.
        Write("_shared/sky.svg", R"(<svg><linearGradient id="night"><stop stop-color="#0000ff"/></linearGradient></svg>)");
        Write("gems/Tiles/square.svg", square);
        // The packer inherits the environment, so anything cached under this variable starts empty
        // for the test and goes with its folder.
        setenv("XDG_CACHE_HOME", (folder.path() / "cache").c_str(), 1);
        // Makes the engine's assets look where Pack puts its output, so that Assets::Find in this
        // process sees what the other process built.
        Application::SetDataPath(folder.path() / "data");
    }

    void Write(const std::string& file, const std::string& text)
    {
        Files::WriteAtomically(folder.path() / "content" / file, text);
    }

    void WriteTileSets()
    {
        // The drawings that the sets name, such as levels/blue.svg, are not written by the
        // fixture; a level packs without them.
        for (const auto& [name, tile] : tileSets)
            Write(fmt::format("levels/TileSets/{}.tsx", name),
                  fmt::format(R"(<tileset><tile id="0"><image source="../{}.svg"/></tile></tileset>)", tile));
    }

    /// What the packer complains of; empty when it succeeds.
    std::string Pack()
    {
        // The packer is expected in the same directory as the running test program. Its error
        // output replaces the file of the call before, so the text returned belongs to this call
        // alone.
        const std::string command =
            fmt::format("'{1}' '{0}/content' '{0}/data' 2>'{0}/errors'", folder.path().native(),
                        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packer").native());
        const bool failed = std::system(command.c_str()) != 0;
        const std::string errors = Files::Read(folder.path() / "errors").value();
        // A failure without a word and a complaint from a build that succeeds are both wrong,
        // whatever the calling test looks at.
        EXPECT_EQ(failed, !errors.empty());
        return errors;
    }

    // Reads the list of bundles that the last build wrote, and gives -1 for a bundle that isn't in
    // it.
    int VersionOf(const std::string& bundle)
    {
        const auto list =
            game::JsonBundlesListSerializer().DeserializeFile(folder.path() / "data/bundles/BundlesAndroid.json").value();
        const auto record = std::ranges::find(list.androidAssetBundles, bundle, &game::AssetBundleXmlInfo::bundleName);
        return record == list.androidAssetBundles.end() ? -1 : record->bundleVersion;
    }

    TemporaryDirectory folder;
};

// The sprite's rectangle is measured on its page, so its centre can be read from the page's pixels
// directly.
Color ColourAtCentre(const Sprite& sprite)
{
    const Vec2 centre = sprite.rect().Center();
    return sprite.texture()->ReadPixels().GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
}
}

TEST_F(Packer, OneDrawingMakesItsVariantsOnOnePage)
{
    // "right" cuts out the blue half, "green" cuts out the red half and recolours it, and "whole"
    // takes the drawing as it is.
    Write(
        "gems/Tiles/square.variants.json",
        R"({"right": {"cut": [20, 0, 20, 20]}, "green": {"cut": [0, 0, 20, 20], "replace": {"#ff0000": "#00ff00"}}, "whole": {}})");
    ASSERT_EQ(Pack(), "");

    const auto sprites = Assets::Find<SpriteAtlas>("gems/square")->sprites;
    ASSERT_EQ(sprites.size(), 3u);
    // The sprites stand in the order of the variants file, right, green, whole, and not in that of
    // the alphabet, which would put green first.
    EXPECT_EQ(ColourAtCentre(*sprites[0]), Color(0, 0, 1));
    EXPECT_EQ(ColourAtCentre(*sprites[1]), Color(0, 1, 0));
    EXPECT_EQ(sprites[2]->artSize(), Vec2(40, 20));
    // The drawing's border of 1 2 3 4 is given in its own units; at the scale of 2 it comes to 2 4
    // 6 8 texels. The art size above stays in units.
    EXPECT_EQ(sprites[2]->border(), Vec4(2, 4, 6, 8));
    EXPECT_EQ(sprites[2]->texture(), sprites[0]->texture());
    // The same sprite is reached through the atlas of its drawing and through the atlas of its
    // folder.
    EXPECT_EQ(Assets::Find<SpriteAtlas>("gems/Tiles")->GetSprite("green"), sprites[1]);
}

TEST_F(Packer, ACutGrownByItsReachHoldsTheDrawingRoundIt)
{
    // The fault comes first, and the second Write replaces the same file, so the next Pack also
    // shows that a corrected source builds.
    Write("gems/Tiles/square.variants.json", R"({"right": {"cut": [20, 0, 20, 20], "reach": 3}})");
    EXPECT_THAT(Pack(), HasSubstr("sprite \"right\": the reach must be a multiple of 4 texels"));

    Write("gems/Tiles/square.variants.json", R"({"right": {"cut": [20, 0, 20, 20], "reach": 4}})");
    ASSERT_EQ(Pack(), "");
    const auto right = Assets::Find<SpriteAtlas>("gems/square")->GetSprite("right");
    // The 20 by 20 cut at the scale of 2; the reach adds nothing to the rectangle that is shown.
    EXPECT_EQ(right->rect().Size(), Vec2(40, 40));
    // The sprite shows the blue half alone; filtering past its left edge reads the red half beside it, not its own edge.
    const Bitmap page = right->texture()->ReadPixels();
    // Reads along the sprite's middle row, 20 texels up, with x counted from its left edge, so a
    // negative x lies outside the sprite on the page.
    const auto at = [&](int x) {
        return page.GetPixel(static_cast<int>(right->rect().x) + x, static_cast<int>(right->rect().y) + 20);
    };
    EXPECT_EQ(at(0), Color(0, 0, 1));
    EXPECT_EQ(at(-1), Color(1, 0, 0));
    EXPECT_EQ(at(-4), Color(1, 0, 0));
}

TEST_F(Packer, TextsAndLevelsAreWhereTheGameLooksForThem)
{
    Write("texts/menu.xml", TextsOf("play"));
    // The prefix goes between the bundle's name and the level's path: levels/Narrative/007.tmx is
    // found as levels/Levels/Narrative/007.xml.
    Write("levels/bundle.json", R"({"xmlPathPrefix": "Levels/"})");
    WriteTileSets();
    Write("levels/Narrative/007.tmx", LevelText("BlueGem"));
    // The same file name in another folder, with a goal of 20 instead of 10, so a mix-up of the
    // two would show in the comparison below.
    Write("levels/Genie/007.tmx", LevelText("BlueGem", 20));
    ASSERT_EQ(Pack(), "");
    EXPECT_THAT(Assets::Find<TextAsset>("ru/Labels")->text, HasSubstr("<Label tag=\"play\">Играть</Label>"));
    // The French text is also found among the labels of the resources bundle, besides the bundles
    // named after a language.
    EXPECT_THAT(Assets::Find<TextAsset>("resources/Data/Text/fr/ResourcesLabels")->text, HasSubstr("Jouer"));
    // The level's text must come through unchanged, character for character.
    EXPECT_EQ(Assets::Find<TextAsset>("levels/Levels/Narrative/007.xml")->text, LevelText("BlueGem"));
    EXPECT_THAT(Assets::Find<TextAsset>("levels/Levels/TileSets/Gems.xml")->text, HasSubstr("<tileset"));
}

TEST_F(Packer, AVersionFollowsItsBundlesContentAlone)
{
    Write("ui/note.txt", "one");
    ASSERT_EQ(Pack(), "");
    const int gems = VersionOf("gems");
    const int ui = VersionOf("ui");

    // Writes the same text again. The file is new on the disk but its content is not, so the
    // version of gems must stay, while the note's new text must change that of ui.
    Write("gems/Tiles/square.svg", square);
    Write("ui/note.txt", "two");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(VersionOf("gems"), gems);
    EXPECT_NE(VersionOf("ui"), ui);

    std::filesystem::remove_all(folder.path() / "content/ui");
    // No file of gems changes here, only the shared gradient that its square draws with. The
    // version has to follow that too, or the changed sprite would go out under the old number.
    Write("_shared/sky.svg", R"(<svg><linearGradient id="night"><stop stop-color="#000080"/></linearGradient></svg>)");
    ASSERT_EQ(Pack(), "");
    EXPECT_NE(VersionOf("gems"), gems);
    EXPECT_EQ(VersionOf("ui"), -1);
    // A bundle whose sources are gone must leave both the list and the output folder, not stay
    // behind from the build before.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/bundles/ui"));
}

TEST_F(Packer, EveryMistakeIsNamedWithItsFileUntilItIsMended)
{
    // Each entry gives a file, its text and a pattern for the complaint. Some faults need a second
    // file: b.xml repeats the tag of a.xml, and gems/more/square.svg takes the name of the
    // fixture's square. Others lie in the numbers: a mesh with three vertices has 0 to 2 and no 3,
    // the points (0, 0), (1, 1) and (2, 2) lie on one line and span no area, and A leads to Scene,
    // which leads back to A.
    const struct
    {
        std::string file, text, complaint;
    } mistakes[] = {{"texts/a.xml", TextsOf("play", ""), "<fr> is missing"},
                    {"texts/b.xml", TextsOf("play"), "already used in a.xml"},
                    {"texts/c.xml", TextsOf("letter", "<fr>Lettre</fr><it>Lettera</it>"), "<it> is no language of the game"},
                    {"texts/d.xml",
                     "<texts table='Letters' chapter='1'><text tag='hello'><en label='Hello'>Hi</en><ru>Привет</ru><de>Hallo</de>"
                     "<es>Hola</es><fr>Salut</fr></text></texts>",
                     "<ru> lacks the label that <en> has"},
                    {"gems/more/square.svg", square, "already made from"},
                    {"gems/torn.svg", "<svg>\n<g></svg>", "line 2"},
                    {"gems/lost.svg", "<svg width='9' height='9'><use href='#nowhere'/></svg>", "#nowhere"},
                    {"gems/deep/Odd.template.json", R"({"components": {"SpriteRenderer": {"glitter": 1}}})", "glitter"},
                    {"gems/Bare.template.json", R"({"components": {"SpriteRenderer": {"sprite": "gems/ruby"}}})", "gems/ruby"},
                    {"sounds/click.ogg", "static", "not an Ogg Vorbis file"},
                    {"resources/GlobalMap/Meshes/Bent.mesh.json",
                     R"({"vertices": [[0, 0], [1, 0], [0, 1]], "triangles": [[0, 1, 3]]})", "no vertex 3"},
                    {"gems/Flat.mesh.json", R"({"vertices": [[0, 0], [1, 1], [2, 2]], "triangles": [[0, 1, 2]]})", "no area"},
                    {"story/Day.graph.json", R"({"nodes": {"Start": {"class": "NoSuchNode"}}})", "unknown class NoSuchNode"},
                    {"story/Loop.graph.json",
                     R"({"nodes": {"Start": {"class": "MissionNode", "id": 901}, "A": {"class": "MissionNode", "id": 902},
                                   "Scene": {"class": "CutsceneNode"}},
                         "links": [["Start.next", "A.prev"], ["A.next", "Scene.prev"], ["Scene.next", "A.prev"]]})",
                     "A lies on a cycle of A, Scene"},
                    {"levels/Narrative/001.tmx", LevelText("NoSuchThing"), "NoSuchThing"},
                    {"levels/Narrative/002.tmx", LevelText("BlueGem", 2147483647), "2147483647"},
                    {"levels/Narrative/003.tmx", "<map/>", "has no cells"}};
    // With the tile sets in place, the levels below fail for their own mistakes and not for a
    // missing set.
    WriteTileSets();
    for (const auto& mistake : mistakes)
        Write(mistake.file, mistake.text);
    // One build has to report all the mistakes; a packer that stopped at the first would leave the
    // other patterns unmatched.
    const std::string errors = Pack();
    // The pattern between path and complaint can't cross a line break, so both must stand on the
    // same line of the output.
    for (const auto& mistake : mistakes)
        EXPECT_THAT(errors, testing::ContainsRegex("content/" + mistake.file + "[^\n]*" + mistake.complaint));
    // Packing the unchanged content again must repeat every complaint: a failed build may not
    // count as done.
    EXPECT_EQ(Pack(), errors);
}

TEST_F(Packer, ABrokenCutsceneFailsTheBuildWithItsFileTrackAndTime)
{
    // The sign shows sprites of the gems' atlas; the bench offers one variant.
    Write("map/Manor.template.json", R"({"children": {"Lamp": {"components": {"SpriteRenderer": {}}},
        "Sign": {"components": {"SceneObjectScriptController": {"folderName": "gems"}}},
        "Bench": {"components": {"ChangingObjectScriptController": {"folderName": "gems", "ChangingVariants": "map/Bench"}}}}})");
    // "v1" is the one variant that Bench offers, so the clip below that asks for "v9" must fail.
    Write("map/Bench.settings.json", R"({"class": "ChangingVariants", "Variants": [{"VariantName": "v1"}]})");
    // On both tracks the clip at 1 s is right and the later one is wrong. "Square" is the sprite
    // "square" in another case and passes; "circle" at 5 s and "v9" at 3 s don't exist.
    Write("map/Looks.timeline.json", R"({"tracks": [
        {"name": "Sign", "kind": "ChangeSprite", "clips": [{"start": 1, "end": 2, "spriteName": "Square"},
            {"start": 5, "end": 6, "spriteName": "circle"}]},
        {"name": "Bench", "kind": "SetVariant", "clips": [{"start": 1, "end": 2, "variantName": "v1"},
            {"start": 3, "end": 4, "variantName": "v9"}]}]})");
    // The map has no Ghost and no Phantom. Lamp exists, but it has no child Glow for the animation
    // to fade and nothing that answers to the signal Ring.
    Write("map/Broken.timeline.json", R"({"tracks": [
        {"name": "Ghost", "kind": "Activation", "clips": [{"start": 0.5, "end": 1}]},
        {"name": "Phantom", "kind": "Signal", "markers": [{"time": 2.5, "signal": "Ring"}]},
        {"name": "Lamp", "kind": "Animation", "clips": [{"start": 1.5, "end": 2, "clip": {"length": 1, "tracks": {"Glow:alpha": [0, 1]}}}]},
        {"name": "Lamp", "kind": "Signal", "markers": [{"time": 0.75, "signal": "Ring"}]}]})");
    // Only the field "fade" is wrong here; the track, its kind and its times are valid, so the
    // complaint has to lead to the field itself.
    Write("map/Misspelt.timeline.json",
          R"({"tracks": [{"name": "Lamp", "kind": "Activation", "clips": [{"start": 3, "end": 4, "fade": 1}]}]})");
    const std::string errors = Pack();
    const std::string broken = (folder.path() / "content/map/Broken.timeline.json").native();
    // The path on the disk comes first, then the asset's path in the content, the track and the
    // time.
    EXPECT_THAT(errors, HasSubstr(broken + R"(: map/Broken.timeline.json: track "Ghost" at 0.5 s: no figure or object)"));
    EXPECT_THAT(errors, HasSubstr(R"(track "Phantom" at 2.5 s: no figure or object)"));
    EXPECT_THAT(errors, HasSubstr(R"(track "Lamp" at 1.5 s: )"));
    EXPECT_THAT(errors, HasSubstr(R"(track "Lamp": the marker at 0.75 s calls Ring)"));
    EXPECT_THAT(
        errors,
        HasSubstr(R"(map/Misspelt.timeline.json: track "Lamp" at 3 s: tracks.0.clips.0.fade: ActivationClip has no such field)"));
    EXPECT_THAT(errors,
                HasSubstr(R"(map/Looks.timeline.json: track "Sign" at 5 s: Sign has no sprite "circle" in its atlas "gems")"));
    EXPECT_THAT(errors, HasSubstr(R"(map/Looks.timeline.json: track "Bench" at 3 s: Bench has no variant "v9")"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("at 1 s"))) << "a sprite found in any case and a variant of the spot";
}

TEST_F(Packer, TheStorysRulesOfDialogsSpawnedObjectsAndNamesFailTheBuild)
{
    // In the dialogs below an underscore parts a character's name from its pose, as in
    // "Orrin_Joy", so "Old_Tom" can't be a name.
    Write("resources/Definitions/LocalDefinitions.settings.json",
          R"({"class": "Definitions", "CharactersDefinition": {"characters": ["Player", "Old_Tom", "Orrin"]}})");
    // Two clips of the same movement, of which only the first loops; the animators below differ by
    // which one they begin with.
    Write("map/Glow.clip.json", R"({"length": 1, "wrap": "Loop", "tracks": {"x": [0, 1]}})");
    Write("map/Once.clip.json", R"({"length": 1, "tracks": {"x": [0, 1]}})");
    // The sparkle loops from the start; the spark begins in a state that ends and only later may loop.
    Write("map/Sparkle.animator.json", R"({"states": {"Shine": {"clip": "map/Glow"}}})");
    // "lit" starts as false, so the way to Loop is closed at first and the animator begins with
    // Flash, which ends.
    Write("map/Spark.animator.json", R"({"parameters": {"lit": false}, "start": [{"to": "Loop", "when": "lit"}],
        "states": {"Flash": {"clip": "map/Once"}, "Loop": {"clip": "map/Glow"}}})");
    Write("map/Talk.settings.json", R"({"class": "Dialog", "says": [{"textTag": "hello"}]})");
    // Orrin is on the left as "Orrin_Joy" and on the right as "Orrin_Sit_Sad": the pose makes no
    // second character. The empty entry on the right still counts, which makes his place there
    // entry 2. The line also plays one piece of art, and the dialog has none.
    Write("map/Twice.settings.json", R"({"class": "Dialog", "leftCharactersPriority": ["Orrin_Joy", "Player"],
        "rightCharactersPriority": ["", "Orrin_Sit_Sad"], "says": [{"textTag": "hello", "artsAnimNames": ["Show"]}]})");
    // "Player" and "Hero" are the same character to the packer, so this dialog has him on both
    // sides although the names differ.
    Write("map/HeroTwice.settings.json",
          R"({"class": "Dialog", "leftCharactersPriority": ["Player"], "rightCharactersPriority": ["Hero_Joy"]})");
    // The director's timeline spawns the two inactive children, so the packer has to look from the
    // track to the object and on to its animator.
    Write("map/Stage.template.json", R"({"components": {"PlayableDirector": {"timeline": "map/Stage"}},
        "children": {"Sparkle": {"active": false, "components": {"Animator": {"controller": "map/Sparkle"}}},
                     "Spark": {"active": false, "components": {"Animator": {"controller": "map/Spark"}}}}})");
    Write("map/Stage.timeline.json", R"({"tracks": [
        {"name": "Sparkle", "kind": "SpawnPrefab", "clips": [{"start": 2, "end": 3}]},
        {"name": "Spark", "kind": "SpawnPrefab", "clips": [{"start": 3, "end": 4}]}]})");
    // The clips last 0.9 s, 1.5 s and exactly 1 s. Only the first is too short; the third shows
    // that the limit itself is allowed.
    Write("map/Short.timeline.json", R"({"tracks": [{"name": "Talk", "kind": "Dialog", "clips": [
        {"start": 4, "end": 4.9, "dialog": "map/Talk"}, {"start": 6, "end": 7.5, "dialog": "map/Talk"},
        {"start": 8, "end": 9, "dialog": "map/Talk"}]}]})");
    const std::string errors = Pack();
    const struct
    {
        std::string file, complaint;
    } mistakes[] = {
        {"resources/Definitions/LocalDefinitions.settings.json", R"(the character "Old_Tom" has "_")"},
        {"map/Stage.template.json", R"(track "Sparkle" at 2 s: the state "Shine" that Sparkle shows in loops)"},
        {"map/Short.timeline.json", R"(track "Talk" at 4 s: a dialog clip lasts at least 1 s)"},
        {"map/Twice.settings.json", "Orrin stands twice in the dialog, entry 1 on the left and entry 2 on the right"},
        {"map/Twice.settings.json", "line 1 \\(hello\\) plays 1 pieces of art, but the dialog holds 0"},
        {"map/HeroTwice.settings.json", "Hero stands twice in the dialog"},
    };
    // The complaints serve as regular expressions, which is why the parentheses round "hello" are
    // escaped above.
    for (const auto& mistake : mistakes)
        EXPECT_THAT(errors, testing::ContainsRegex("content/" + mistake.file + "[^\n]*" + mistake.complaint));
    // These would appear if a valid neighbour were blamed: the spark, the two dialog clips that
    // are long enough, the name Orrin without an underscore, and the Player who stands on one side
    // only.
    for (const char* untold : {"\"Spark\"", "track \"Sparkle\":", "6 s", "8 s", "Orrin\" has", "Player stands"})
        EXPECT_THAT(errors, testing::Not(HasSubstr(untold)));
}

TEST_F(Packer, ASpriteOfMuchTransparencyGetsAHullThatHoldsAllItShows)
{
    // A tile's diamond, a dot in a corner of a wide empty picture, a pane half see-through, and the full square of the
    // fixture.
    Write("gems/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">
        <path d="M128 0 L256 64 L128 128 L0 64 Z" fill="#40a040"/></svg>)");
    Write("gems/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
        <circle cx="40" cy="260" r="20" fill="#ffffff"/></svg>)");
    Write("gems/pane.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="64" height="64" fill="#4060ff" fill-opacity="0.5"/></svg>)");
    ASSERT_EQ(Pack(), "");
    const auto square = Assets::Find<Sprite>("gems/square");
    // An empty hull means that the sprite is drawn as its plain rectangle.
    EXPECT_TRUE(square->hull().empty()) << "it fills its rectangle";
    // Opaque, and so is what filtering reads round it on the page, which the others' transparency shares: it alone is
    // drawn without blending.
    EXPECT_GE(square->opaqueReach(), 1);
    // The pane fills its rectangle like the square, but it is half see-through, so it needs
    // blending everywhere and gets no opaque reach.
    for (const char* seen : {"gems/tile", "gems/dot", "gems/pane"})
        EXPECT_EQ(Assets::Find<Sprite>(seen)->opaqueReach(), 0) << seen;

    // The shoelace formula: the sum is twice the area, positive when the points run
    // counter-clockwise. The corners (0, 0), (1, 0), (1, 1), (0, 1) give 0 + 1 + 1 + 0 = 2, so an
    // area of 1.
    const auto area = [](const std::vector<Vec2>& hull) {
        float twice = 0;
        for (std::size_t i = 0; i < hull.size(); ++i)
            twice += hull[i].x * hull[(i + 1) % hull.size()].y - hull[(i + 1) % hull.size()].x * hull[i].y;
        return twice / 2;
    };
    // Points are fractions of the sprite, with y upwards. The dot's centre at (40, 260) of 400 by
    // 300 becomes (0.1, 0.133), and its radius of 20 becomes 0.05 across and 0.067 up, which gives
    // the four outermost points. The diamond covers 0.5 of its picture and the dot about 0.01, so
    // the limits of 0.7 and 0.05 leave a simple hull some room but rule out the full rectangle.
    const struct
    {
        const char* sprite;
        std::vector<Vec2> shown;
        float mostArea;
    } cases[] = {{"gems/tile", {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.5f, 0.5f}}, 0.7f},
                 {"gems/dot", {{0.1f, 0.067f}, {0.05f, 0.133f}, {0.15f, 0.133f}, {0.1f, 0.2f}}, 0.05f}};
    for (const auto& [name, shown, mostArea] : cases)
    {
        SCOPED_TRACE(name);
        const auto hull = Assets::Find<Sprite>(name)->hull();
        // Fewer than three points enclose nothing, and the loops below would then prove nothing.
        ASSERT_GE(hull.size(), 3u);
        EXPECT_LE(hull.size(), 8u);
        EXPECT_GT(area(hull), 0.0f) << "counter-clockwise";
        EXPECT_LT(area(hull), mostArea);
        for (const Vec2& point : shown)
            for (std::size_t i = 0; i < hull.size(); ++i)
            {
                const Vec2 a = hull[i];
                const Vec2 b = hull[(i + 1) % hull.size()];
                // The cross product of the edge and the way to the point is negative when the
                // point lies to the right of the edge. In a counter-clockwise convex hull, a point
                // that is never to the right is inside or on the border.
                EXPECT_GE((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x), 0.0f)
                    << point.x << ", " << point.y << " lies outside";
            }
    }
}

TEST_F(Packer, TheBakedCutsceneChangesAreDerivedIntoTheCommonBundle)
{
    // The bundle gets a source file of its own, to show that the derived text joins it and doesn't
    // replace it.
    Write("common/Note.txt", "kept beside it");
    ASSERT_EQ(Pack(), "");
    const auto baked = Assets::Find<TextAsset>("common/CutscenesChangesMap");
    ASSERT_TRUE(baked);
    // No cutscene is in the content, so the map exists but has no entries.
    EXPECT_EQ(Data::Parse(baked->text, "baked")["dict"].Dump(), "{}");
    EXPECT_TRUE(Assets::Find<TextAsset>("common/Note"));

    const int version = VersionOf("common");
    // The new file belongs to the map bundle, yet the packer derives the changes again; equal
    // changes must not raise the version of common.
    Write("map/Note.txt", "another bundle changes");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(VersionOf("common"), version) << "the same changes give the same bundle";

    // The build's recording, once made, is what goes into the bundle; one that the game could not read fails the build.
    const auto recording = folder.path() / "data/.bake/CutscenesChangesMap.json";
    const std::string recorded = R"({"dict": {"7": {"cutscenesChanges": [{}]}}, "openingCutscenesChanges": []})";
    // The first recording is valid, and its empty complaint says so; in the second "dict" is a
    // number where an object belongs.
    for (const auto& [text, complaint] : {std::pair(recorded, ""), std::pair(std::string(R"({"dict": 7})"), "dict")})
    {
        Files::WriteAtomically(recording, text);
        std::filesystem::remove(folder.path() / "data/.packer/passed");
        const std::string errors = Pack();
        if (*complaint)
        {
            EXPECT_THAT(errors, testing::ContainsRegex(std::string("CutscenesChangesMap.json[^\n]*") + complaint));
            continue;
        }
        ASSERT_EQ(errors, "");
        // The recording goes into the bundle as it was written, character for character.
        EXPECT_EQ(ZipArchive::OpenFile(folder.path() / "data/bundles/common")->Read("CutscenesChangesMap.json"), recorded);
        // The version noted before belongs to the empty map, so a bundle with a recorded change
        // has to differ from it.
        EXPECT_NE(VersionOf("common"), version);
    }
}

TEST_F(Packer, AFiguresPartsShareAPageWhereTheyFit)
{
    // Four of these fill a page, so that six would leave one member of the cast split over two.
    for (const char* part : {"hero_arm", "hero_leg", "hero_body", "mentor_arm", "mentor_leg", "mentor_body"})
        Write(
            fmt::format("cast/{}.svg", part),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="700" height="700"><rect width="700" height="700" fill="#ff0000"/></svg>)");
    // Five facings with the same joint and the same part, enough for a valid figure. The doubled
    // braces stand for single ones in the formatted text.
    std::string facings;
    for (const char* facing : {"S", "SE", "E", "NE", "N"})
        facings +=
            fmt::format(R"({}"{}": {{"joints": {{"Hips": [0, 0]}}, "parts": [{{"sprite": "cast/hero_body", "bone": "Hips"}}]}})",
                        facings.empty() ? "" : ", ", facing);
    Write("cast/Cast.figure.json", R"({"swinging": [], "facings": {)" + facings + "}}");
    ASSERT_EQ(Pack(), "");

    // The arm's page is the measure for each member; the leg and the body have to be on it too.
    for (const char* member : {"hero", "mentor"})
    {
        SCOPED_TRACE(member);
        const auto arm = Assets::Find<Sprite>(fmt::format("cast/{}_arm", member));
        ASSERT_TRUE(arm);
        for (const char* part : {"leg", "body"})
            EXPECT_EQ(Assets::Find<Sprite>(fmt::format("cast/{}_{}", member, part))->texture(), arm->texture());
    }
    // Together with the loop above this pins the split: three parts of the hero on one page and
    // three of the mentor on another.
    EXPECT_NE(Assets::Find<Sprite>("cast/hero_arm")->texture(), Assets::Find<Sprite>("cast/mentor_arm")->texture());

    // A member's own drawing, named after the member rather than its look, joins the look's page when told to.
    Write(
        "cast/orrin_robe.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="700" height="700"><rect width="700" height="700" fill="#0000ff"/></svg>)");
    // The mentor's three parts and the robe make four drawings, just what a page holds.
    Write("cast/bundle.json", R"({ "pagesTogether": { "mentor": ["orrin"] } })");
    ASSERT_EQ(Pack(), "");
    // Reads the name of the page from the sprite's record in the archive that the latest Pack
    // wrote.
    const auto pageOf = [&](const std::string& sprite) {
        const std::string record = ZipArchive::OpenFile(folder.path() / "data/bundles/cast")->Read(sprite + ".sprite.json");
        return nlohmann::json::parse(record)["texture"].get<std::string>();
    };
    EXPECT_EQ(pageOf("orrin_robe"), pageOf("mentor_arm"));
    EXPECT_EQ(pageOf("mentor_body"), pageOf("mentor_arm"));
    EXPECT_NE(pageOf("orrin_robe"), pageOf("hero_arm"));

    // "oren" begins the name of no part. The packer has to say so, since a misspelt entry would
    // otherwise change nothing and go unnoticed.
    Write("cast/bundle.json", R"({ "pagesTogether": { "mentor": ["oren"] } })");
    EXPECT_THAT(Pack(), HasSubstr("cast/bundle.json: \"pagesTogether\" names \"oren\", which begins no figure's part"));
}

TEST_F(Packer, SpritesOfAPageApartShareASmallOneWhileTheRestKeepTheirPlaces)
{
    // Makes a red square with sides of the given length, which is all that matters for placing it
    // on a page.
    const auto drawing = [](int side) {
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#ff0000"/></svg>)",
            side);
    };
    // All of these fit on one page; the two that the map shows go on one of their own all the same.
    for (const char* large : {"panel", "ribbon", "card"})
        Write(fmt::format("ui/{}.svg", large), drawing(600));
    for (const char* small : {"button", "coin", "star"})
        Write(fmt::format("ui/{}.svg", small), drawing(100));
    // Reads a file of the ui bundle as text, opening the archive anew each time, so that after a
    // second Pack it gives the new content.
    const auto entry = [&](const std::string& name) {
        return ZipArchive::OpenFile(folder.path() / "data/bundles/ui")->Read(name);
    };
    const auto pageOf = [&](const std::string& sprite) {
        return nlohmann::json::parse(entry(sprite + ".sprite.json"))["texture"].get<std::string>();
    };
    ASSERT_EQ(Pack(), "");
    // The sprites that the settings below don't name. The small star is among them, so size alone
    // doesn't decide which page a sprite goes to.
    const char* const rest[] = {"panel", "ribbon", "card", "star"};
    // Keeps the record of each sprite joined with the record of its page, taken before the pages
    // are set apart. Comparing the whole texts later catches a change of place as well as a change
    // of the page's size.
    std::map<std::string, std::string> before;
    for (const char* name : rest)
        before[name] = entry(fmt::format("{}.sprite.json", name)) + entry(pageOf(name) + ".texture.json");

    Write("ui/bundle.json", R"({ "pagesApart": { "map": ["button", "coin"] } })");
    ASSERT_EQ(Pack(), "");
    const std::string apart = pageOf("button");
    EXPECT_EQ(pageOf("coin"), apart);
    // Two squares of 100 fit side by side on 256 by 128 texels. The product is compared, so the
    // page may also stand upright or be smaller.
    const auto size = nlohmann::json::parse(entry(apart + ".texture.json"))["size"];
    EXPECT_LE(size[0].get<int>() * size[1].get<int>(), 256 * 128);
    for (const char* name : rest)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(pageOf(name), apart);
        EXPECT_EQ(entry(fmt::format("{}.sprite.json", name)) + entry(pageOf(name) + ".texture.json"), before[name])
            << "a sprite that stays behind keeps its place, and its page its size";
    }

    // "coins" is a slip for "coin"; the name has to be refused instead of leaving the coin quietly
    // on the common page.
    Write("ui/bundle.json", R"({ "pagesApart": { "map": ["button", "coins"] } })");
    EXPECT_THAT(Pack(), HasSubstr("ui/bundle.json: \"pagesApart\" names \"coins\", which is no sprite of the bundle"));
}

TEST_F(Packer, EachFaultIsToldOnceAtItsSourceAndBuriesNothingElse)
{
    // An area whose floor names a tile that no tile set has, loaded by two templates of its bundle.
    Write("02_hall/tiles/oak.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">
        <path d="M128 0 L256 64 L128 128 L0 64 Z" fill="#a07040"/></svg>)");
    Write("02_hall/areas/TileSets/Floors.tsx", R"(<tileset name="Floors" tilewidth="256" tileheight="128" tilecount="1"
        columns="0"><tile id="0"><image width="256" height="128" source="../../tiles/oak.svg"/></tile></tileset>)");
    // The only set has one tile, number 1, so the fourth entry, 999, names nothing. It stands in
    // column 1 of row 1, which the complaint calls the cell (-1, -1).
    Write("02_hall/areas/Hall.tmx", R"(<map orientation="isometric" width="2" height="2" tilewidth="256" tileheight="128">
        <tileset firstgid="1" source="TileSets/Floors.tsx"/>
        <layer name="Floor" width="2" height="2"><data encoding="csv">1,1,1,999</data></layer></map>)");
    // Both templates get this same text, so the packer meets the broken floor twice but may tell
    // of it once.
    const std::string floor = R"({"components": {"Tilemap": {"map": "02_hall/Hall", "layer": "Floor"}, "TilemapRenderer": {}},
        "children": {"hall_lamp": {}}})";
    Write("02_hall/Area.template.json", floor);
    Write("02_hall/Corner.template.json", floor);
    // The map takes the area in through "extends", so its own objects depend on a template that
    // fails to load.
    Write("map/Manor.template.json", R"({"children": {"02_hall": {"extends": "02_hall/Area"}}})");
    // A cutscene that binds an object of that area, and one with a dialog too short, which a stage's director plays.
    Write("map/Lamp.timeline.json",
          R"({"tracks": [{"name": "hall_lamp", "kind": "Activation", "clips": [{"start": 0, "end": 1}]}]})");
    Write("map/Talk.settings.json", R"({"class": "Dialog", "says": [{"textTag": "hello"}]})");
    // The clip lasts half a second, less than the 1 s that a dialog needs.
    Write("map/Short.timeline.json", R"({"tracks": [{"name": "Talk", "kind": "Dialog", "clips": [
        {"start": 4, "end": 4.5, "dialog": "map/Talk"}]}]})");
    // The short clip is now reached in two ways, through the timeline itself and through the
    // director that plays it, and still makes one complaint.
    Write("map/Stage.template.json", R"({"components": {"PlayableDirector": {"timeline": "map/Short"}}})");

    const std::string errors = Pack();
    std::vector<std::string> lines;
    // A new string is added before each read, so the last read, which finds nothing, leaves an
    // empty one behind; the erase below removes it.
    for (std::istringstream told(errors); std::getline(told, lines.emplace_back());)
        ;
    std::erase(lines, "");
    // One line for the floor and one for the dialog. A repeated fault or one that merely follows
    // from another would raise the count.
    ASSERT_EQ(lines.size(), 2u) << errors;
    EXPECT_THAT(lines[0] + lines[1],
                testing::ContainsRegex("content/02_hall/areas/Hall.tmx: [^\n]*the layer \"Floor\" names a missing tile on "
                                       "the cell \\(-1, -1\\): no tile set has the tile 999"));
    EXPECT_THAT(lines[0] + lines[1],
                testing::ContainsRegex("content/map/Short.timeline.json: [^\n]*track \"Talk\" at 4 s: a dialog clip lasts"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("hall_lamp"))) << "the area's objects are unknown until it loads";

    // Mended, the area offers its objects again, and a name that none bears is a fault of its own.
    Write("02_hall/areas/Hall.tmx", R"(<map orientation="isometric" width="2" height="2" tilewidth="256" tileheight="128">
        <tileset firstgid="1" source="TileSets/Floors.tsx"/>
        <layer name="Floor" width="2" height="2"><data encoding="csv">1,1,1,1</data></layer></map>)");
    // The clip now lasts 1.5 s, so neither of the first two faults is left.
    Write("map/Short.timeline.json", R"({"tracks": [{"name": "Talk", "kind": "Dialog", "clips": [
        {"start": 4, "end": 5.5, "dialog": "map/Talk"}]}]})");
    // With the area loaded its names are known again, so a missing object can be told from one
    // that only failed to load.
    Write("map/Ghost.timeline.json",
          R"({"tracks": [{"name": "hall_ghost", "kind": "Activation", "clips": [{"start": 0, "end": 1}]}]})");
    const std::string mended = Pack();
    EXPECT_THAT(mended, HasSubstr(R"(track "hall_ghost" at 0 s: no figure or object of the map)"));
    EXPECT_THAT(mended, testing::Not(HasSubstr("hall_lamp")));
    // Each complaint ends with a line break, so one break means that the ghost is the only fault
    // left.
    EXPECT_EQ(std::ranges::count(mended, '\n'), 1) << mended;
}
