/*
 * Checks an object made of several renderers whose pictures are described by parallel lists, and a
 * tool that moves click points to the map's grid. The first two tests wait for the asset bundles,
 * fill the lists by hand, call Load and step frames until the pictures arrive. Picture turns both
 * a missing renderer and a missing sprite into "nothing", so one comparison covers either case.
 * The corrector test loads no pictures and needs no waiting.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/doors/DoorsController.h"
#include "objects/prefab/PrefabObjectController.h"
#include "support/Support.h"

namespace game
{
namespace
{

std::string Picture(const Ref<SpriteRenderer>& renderer)
{
    return renderer && renderer->sprite ? renderer->sprite->name : "nothing";
}

TEST(TemplateObject, ItLoadsOneEntryAfterAnotherAndOnlyThoseThatAllThreeListsDescribe)
{
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    const auto cart = SceneObject::Create("Cart")->AddComponent<PrefabObjectController>();
    for (const char* part : {"Body", "Wheel", "Load"})
        cart->sprites.push_back(SceneObject::Create(part, cart->OwnerRef())->AddComponent<SpriteRenderer>());
    cart->paths = {"01_area", "01_area", "01_area"};
    cart->spritePaths = {"lantern_out", "bench_broken"};
    cart->loadSprite = true;
    // The shortest list decides: three renderers, three paths and two sprite names give two
    // elements.
    ASSERT_EQ(cart->countElements(), 2);

    cart->Load();
    // Waiting for the second entry is enough to check the first one right after, because entries
    // load in order.
    ASSERT_TRUE(support::StepUntil([&] { return Picture(cart->sprites[1]) == "bench_broken"; }));
    EXPECT_EQ(Picture(cart->sprites[0]), "lantern_out");
    EXPECT_EQ(Picture(cart->sprites[2]), "nothing") << "the third renderer has no sprite name";

    // The third renderer gets a picture by hand; were it still empty, the check after Unload could
    // not tell whether it had been left alone.
    cart->sprites[2]->sprite = cart->sprites[0]->sprite;
    cart->Unload();
    EXPECT_EQ(Picture(cart->sprites[0]), "nothing");
    EXPECT_EQ(Picture(cart->sprites[1]), "nothing");
    EXPECT_EQ(Picture(cart->sprites[2]), "lantern_out") << "Unload leaves what the lists do not describe";
}

TEST(TemplateObject, ANamedAnimationShowsAnObjectSavedUnshownAFrameLater)
{
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    const auto cart = SceneObject::Create("Cart")->AddComponent<PrefabObjectController>();
    cart->sprites.push_back(SceneObject::Create("Body", cart->OwnerRef())->AddComponent<SpriteRenderer>());
    cart->paths = {"01_area"};
    cart->spritePaths = {"lantern_out"};
    cart->Load();
    // loadSprite was not set, so Load must show nothing; the wait gives an unwanted picture time
    // to turn up.
    support::StepSeconds(0.2f);
    EXPECT_EQ(Picture(cart->sprites[0]), "nothing") << "saved unshown";
    // The call returns with loadSprite still false; the flag and the picture follow in later
    // frames.
    cart->PlayAnimation("Appear", false, 1);
    EXPECT_FALSE(cart->loadSprite) << "not in the same frame";
    EXPECT_TRUE(support::StepUntil([&] { return Picture(cart->sprites[0]) == "lantern_out"; }));
    EXPECT_TRUE(cart->loadSprite) << "and the next save keeps it shown";
}

TEST(CoordCorrector, PointsOnPositiveCellsTurnToTheGridOfTheMap)
{
    const auto corrector = SceneObject::Create("Tools")->AddComponent<CoordCorrector>();
    const auto lamp = SceneObject::Create("Lamp", corrector->OwnerRef())->AddComponent<SceneObjectScriptController>();
    // Only the first point has a positive coordinate and it moves, from (2, 0) to (0, -2). The
    // origin and (-3, -4) must come through unchanged, so points already on the map's grid are not
    // converted again.
    lamp->onClickPointsInEditor = {{"a", UPoint(2, 0, 45)}, {"b", UPoint(0, 0, 45)}, {"c", UPoint(-3, -4, 45)}};
    corrector->autoDestroy = true;
    corrector->CorrectInSOSC();
    EXPECT_EQ(lamp->onClickPointsInEditor[0].point.tilePosition(), PointInArray(0, -2));
    EXPECT_EQ(lamp->onClickPointsInEditor[1].point.tilePosition(), PointInArray(0, 0));
    EXPECT_EQ(lamp->onClickPointsInEditor[2].point.tilePosition(), PointInArray(-3, -4));
    // The Ref tests false once its component is destroyed.
    EXPECT_FALSE(corrector) << "it removes itself when asked to";
}

}
}
