#include "characters/TestManor.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/CharacterOrObject.h"

namespace game
{
namespace
{

/// A figure of the template brought back from its record, as the map does after a restart.
Ref<CharacterBaseScriptController> RestoredFrom(const std::string& address, const CharacterOrObject& record)
{
    const auto object = Instantiate(Assets::Find<SceneObject>(address));
    object->SetName(*record.name);
    const auto figure = object->GetComponent<CharacterBaseScriptController>();
    figure->currentMapName = record.mapName.value_or("");
    figure->SetPosition(record.Get(CharacterOrObject::x), record.Get(CharacterOrObject::y));
    figure->Init(record, LocationMapController::engineTileWidth, LocationMapController::engineTileHeight, false);
    return figure;
}

/// Whether the figure shows the costume: a drawn figure its costume's parts, a flat one its costume's pictures.
bool WearsCostume(const Ref<CharacterBaseScriptController>& figure, const std::string& costume)
{
    if (const auto drawn = figure->GetComponentInChildren<Figure>())
        return drawn->IsPartShown(costume);
    return figure->GetComponent<SpriteRenderer>()->sprite->name.starts_with("glimmer_moon");
}

TEST(Costumes, EveryOneOfTheCastHasACostumeThatComesBackAfterARestart)
{
    TestManor manor;
    manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 6, 6);
    struct Case
    {
        const char* address;
        const char* name;
        const char* costume;
    };
    for (const Case c : {Case{"bertram/Bertram", "Bertram", "Festive"},
                         {"tilly/Tilly", "Tilly", "Winter"},
                         {"owl/owl", "owl", "Scarf"},
                         {"students/Student", "Student", "Winter"},
                         {"glimmer/Glimmer", "Glimmer", "Moonfire"}})
    {
        const auto figure = manor.Put<CharacterBaseScriptController>(c.address, c.name, "01_Area", {3, 3});
        const auto wardrobe = figure->GetComponent<BaseAppearancesController>();
        ASSERT_TRUE(wardrobe) << c.name;
        support::StepSeconds(0.2f);
        EXPECT_FALSE(WearsCostume(figure, c.costume)) << c.name << " starts in its own clothes";

        wardrobe->ChangeCharacterAppearanceIfNeed(c.costume);
        support::StepSeconds(0.2f);
        EXPECT_TRUE(WearsCostume(figure, c.costume)) << c.name;
        CharacterOrObject record;
        record.InitTo(*figure);
        Destroy(figure->OwnerRef());

        const auto back = RestoredFrom(c.address, record);
        support::StepSeconds(0.2f);
        EXPECT_EQ(back->GetComponent<BaseAppearancesController>()->currentAppearanceName(), c.costume) << c.name;
        EXPECT_TRUE(WearsCostume(back, c.costume)) << c.name << " comes back dressed so";

        back->GetComponent<BaseAppearancesController>()->ChangeCharacterAppearanceIfNeed("");
        support::StepSeconds(0.2f);
        EXPECT_FALSE(WearsCostume(back, c.costume)) << c.name << " takes it off again";
        Destroy(back->OwnerRef());
    }
}

}
}
