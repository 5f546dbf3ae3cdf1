/*
 * Puts figures through a save and back and checks what survives: cell, area, yaw, costume, id and
 * kind. Some tests do it by hand: InitTo fills a CharacterOrObject from a live figure, the figure
 * is destroyed, and Restore builds a new one from the record. The others go through
 * GameState::SaveLocationData, which writes the hero and the other figures into the locations save
 * data that PlayerController::Init reads back. That save data and Controllers::Map are global, so
 * a test sets the new-game flag itself before it creates a hero.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/flying/FlyingObjectScriptController.h"
#include "characters/player/PlayerController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "characters/students/StudentScriptController.h"
#include "objects/CharacterOrObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{
namespace
{

// The size of one cell, which Restore hands to Init along with the record.
constexpr float W = LocationMapController::engineTileWidth;
constexpr float H = LocationMapController::engineTileHeight;

class SavedFigures : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 6, 6);
        manor.Area("03_directors_office", {20.0f, 0.0f, 0.0f}, 4, 4);
    }

    /// A figure of the template brought back from its record, as the map does after a restart: put where the record
    /// says and set up from it.
    template <class Kind>
    Ref<Kind> Restore(const std::string& address, const CharacterOrObject& record)
    {
        const auto object = Instantiate(Assets::Find<SceneObject>(address));
        // The record must carry a name, since it is dereferenced unchecked; an absent area is
        // tolerated two lines below.
        object->SetName(*record.name);
        const auto figure = object->GetComponent<Kind>();
        // The area is set before the cell, because a pair of cell numbers means nothing without
        // the area it is counted in. Init comes last, when name, area and cell are in place.
        figure->currentMapName = record.mapName.value_or("");
        figure->SetPosition(record.Get(CharacterOrObject::x), record.Get(CharacterOrObject::y));
        figure->Init(record, W, H, false);
        return figure;
    }

    TestManor manor;
};

TEST_F(SavedFigures, AFigureComesBackOnItsCellFacingItsWayInItsCostume)
{
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "03_directors_office", {3, 2});
    // Id, costume and yaw are set after Put, so that the record has more to carry than the cell.
    orrin->id = 4;
    orrin->appearancesController->ChangeCharacterAppearanceIfNeed("Starry");
    orrin->SetModelYaw(90.0f);
    CharacterOrObject record;
    record.InitTo(*orrin);
    EXPECT_EQ(record.Get(CharacterOrObject::type), "Character");
    EXPECT_EQ(record.Get(CharacterOrObject::parentName), "Characters");
    // With the original destroyed first, whatever the new figure shows can come only from its
    // template and the record.
    Destroy(orrin->OwnerRef());

    const auto back = Restore<CharacterScriptController>("orrin/Orrin", record);
    EXPECT_EQ(back->id, 4);
    EXPECT_EQ(back->currentMapName, "03_directors_office");
    EXPECT_EQ(back->currentPoint, (PointInArray{3, 2}));
    EXPECT_NEAR(back->ModelYaw(), 90.0f, 0.01f);
    EXPECT_EQ(back->appearancesController->currentAppearanceName(), "Starry");
    // The costume is checked twice: the controller may know its name while the figure does not
    // show the part.
    EXPECT_TRUE(back->GetComponent<Figure>()->IsPartShown("Starry"));
}

TEST_F(SavedFigures, AFigureOnCellZeroIsSavedOnItAndComesBackThere)
{
    // A garden whose cells run below zero, as the manor's own do.
    manor.Area("01_Street", {40.0f, 0.0f, 0.0f}, {-2, -2}, 5, 5);
    // Five cells counted from -2 run to 2, so {0, 0} is an ordinary cell in the middle of this
    // area and not its corner.
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Street", {0, 0});
    wren->Owner().SetPosition(TestManor::CellPosition("01_Street", {0, 0}));
    CharacterOrObject record;
    record.InitTo(*wren);
    // Zero has to be kept as a real coordinate and not be taken for a value that was left out.
    EXPECT_EQ(record.Get(CharacterOrObject::x), 0);
    EXPECT_EQ(record.Get(CharacterOrObject::y), 0);
    Destroy(wren->OwnerRef());
    // After a restart nobody has taken a place on the cell yet.
    LocationMapController::partMaps.at("01_Street")->GetTile({0, 0})->SetPlaceCount(0);
    EXPECT_EQ(Restore<CharacterScriptController>("wren/Wren", record)->currentPoint, (PointInArray{0, 0}));
}

TEST_F(SavedFigures, EachKindIsWrittenAsItsOwnAndAFigureWithoutAnAreaStandsInTheGarden)
{
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "01_Area", {2, 2});
    glimmer->SetAnimation("Talk");
    const auto owl = manor.Put<FlyingObjectScriptController>("owl/owl", "owl", "01_Area", {4, 4});
    const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "01_Area", {5, 5});
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Area", {3, 3});
    // Leaves the figure with no area at all, the case the last checks are about.
    wren->currentMapName.clear();

    CharacterOrObject sprite, flier, pupil, unplaced;
    sprite.InitTo(*glimmer);
    flier.InitTo(*owl);
    pupil.InitTo(*student);
    unplaced.InitTo(*wren);
    EXPECT_EQ(sprite.Get(CharacterOrObject::type), "SpriteCharacter");
    EXPECT_EQ(sprite.Get(CharacterOrObject::animationName), "Talk");
    // A flier shares the type of the walking figures, while sprites and students have types of
    // their own.
    EXPECT_EQ(flier.Get(CharacterOrObject::type), "Character");
    // xPos holds the position in the world, unlike x, which holds a cell number.
    EXPECT_EQ(flier.Get(CharacterOrObject::xPos), owl->Owner().Position().x);
    EXPECT_EQ(pupil.Get(CharacterOrObject::type), "Student");
    EXPECT_EQ(*unplaced.mapName, "01_Area");

    // The garden is filled in at two points. InitTo has already written it into this record, so
    // here Init finds a proper name; the next record has lost its area again, and there Init
    // itself must supply it.
    const auto back = Restore<CharacterScriptController>("wren/Wren", unplaced);
    EXPECT_EQ(back->currentMapName, "01_Area");
    CharacterOrObject withoutArea = unplaced;
    withoutArea.mapName = "";
    EXPECT_EQ(Restore<CharacterScriptController>("wren/Wren", withoutArea)->currentMapName, "01_Area");
}

TEST_F(SavedFigures, TheHeroComesBackWhereTheSaveLeftHerAndAsSheWasDressed)
{
    manor.Area("01_Street", {-20.0f, 0.0f, 0.0f}, 6, 6);
    Controllers::Map = SceneObject::Create("Map");
    // As a new game the hero starts from what Init is given. With the flag off, further down, the
    // save decides.
    GameState::saveData().SetNewGame(true);
    // Plays a restart: the old hero goes, a little time passes for her to be gone, and a new one
    // is built from the template. The save data is left alone, so it is the one thing that links
    // the two heroes.
    const auto restart = [] {
        if (Controllers::Player)
            Destroy(Controllers::Player->OwnerRef());
        support::StepSeconds(0.1f);
        const auto hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"))->GetComponent<PlayerController>();
        hero->Init(2, 2);
        return hero;
    };
    auto hero = restart();
    hero->ChangeCurrentMapName("01_Area");
    hero->SetPosition(4, 5);
    hero->SetModelYaw(270.0f);
    hero->appearancesController->ChangeCharacterAppearanceIfNeed("Dusk");
    auto& locations = GameState::saveData().locationsSetSaveData();
    // Clears the change flag first, so that finding it set below proves that SaveLocationData
    // raised it.
    locations.UndoChanged();
    GameState::SaveLocationData();
    EXPECT_TRUE(locations.isChanged);

    GameState::saveData().SetNewGame(false);
    hero = restart();
    EXPECT_EQ(hero->currentMapName, "01_Area");
    // Init was again called with cell {2, 2}, so {4, 5} shows that the saved cell wins over its
    // arguments.
    EXPECT_EQ(hero->currentPoint, (PointInArray{4, 5}));
    EXPECT_NEAR(hero->ModelYaw(), 270.0f, 0.01f);
    EXPECT_EQ(hero->appearancesController->currentAppearanceName(), "Dusk");

    // Taken off and saved again, the costume stays off after the next restart.
    hero->appearancesController->ChangeCharacterAppearanceIfNeed("");
    GameState::SaveLocationData();
    hero = restart();
    EXPECT_FALSE(hero->appearancesController->currentAppearanceName());
    EXPECT_EQ(hero->currentPoint, (PointInArray{4, 5}));

    // The record is chosen by a pointer to member. The saves above had filled the player's, yet
    // after this call GetCharacter returns one equal to a freshly built record.
    locations.InitCharacter(&LocationsSetSaveData::player);
    EXPECT_EQ(locations.GetCharacter(), CharacterOrObject());
}

TEST_F(SavedFigures, ACostumeOfNoKnownNameChangesNothingAndAnEmptyOneTakesTheCostumeOff)
{
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "01_Area", {2, 2});
    const auto costumes = orrin->appearancesController;
    const auto figure = orrin->GetComponent<Figure>();
    auto& locations = GameState::saveData().locationsSetSaveData();
    costumes->ChangeCharacterAppearanceIfNeed("Starry");
    EXPECT_TRUE(figure->IsPartShown("Starry"));

    // Putting the costume on may have marked the save as changed, so the flag is cleared before
    // the unknown name is tried.
    locations.UndoChanged();
    // The watch has to exist before the call whose message it is to catch.
    support::LogWatch log;
    costumes->ChangeCharacterAppearanceIfNeed("Ballgown");
    EXPECT_THAT(log.text, testing::HasSubstr("Can't find AppearanceVariant with name Ballgown (Orrin)"));
    EXPECT_TRUE(figure->IsPartShown("Starry"));
    EXPECT_EQ(costumes->currentAppearanceName(), "Starry");
    EXPECT_FALSE(locations.isChanged);

    // Put on again while worn, as a scene may, it still comes off.
    costumes->ChangeCharacterAppearanceIfNeed("Starry");
    costumes->ChangeCharacterAppearanceIfNeed("");
    EXPECT_FALSE(figure->IsPartShown("Starry"));
    EXPECT_FALSE(costumes->currentAppearanceName());
    EXPECT_TRUE(locations.isChanged) << "the save must forget the costume too";
}

}
}

namespace game
{
namespace
{

// The fixture is visible here because an unnamed namespace opened again in the same file is the
// same namespace.
TEST_F(SavedFigures, SavingTheMapKeepsTheHeroApartFromTheOtherFiguresAndOnlyTheLiving)
{
    manor.Area("01_Street", {-20.0f, 0.0f, 0.0f}, 6, 6);
    Controllers::Map = SceneObject::Create("Map");
    GameState::saveData().SetNewGame(true);
    const auto hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"))->GetComponent<PlayerController>();
    hero->Init(2, 2);
    manor.Put("orrin/Orrin", "Orrin", "01_Area", {2, 3});
    const auto gone = manor.Put("wren/Wren", "Wren", "01_Area", {3, 3});
    // Switched off but not destroyed, so the figure still exists when the map is saved and has to
    // be left out on purpose.
    gone->Owner().SetActive(false);

    GameState::SaveLocationData();
    const auto& locations = GameState::saveData().locationsSetSaveData();
    EXPECT_EQ(locations.player.name, "Player");
    EXPECT_EQ(locations.player.Get(CharacterOrObject::type), "Player");
    EXPECT_EQ(*locations.player.mapName, "01_Street");
    // An ASSERT and not an EXPECT, because front() on an empty list below would be undefined.
    ASSERT_EQ(locations.characters.size(), 1u) << "the hero is not among the others, nor a figure switched off";
    EXPECT_EQ(locations.characters.front().name, "Orrin");
    EXPECT_EQ(locations.characters.front().Get(CharacterOrObject::x), 2);
}

}
}
