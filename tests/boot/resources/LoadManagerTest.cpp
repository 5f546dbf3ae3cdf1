/*
 * Checks where assets are found and how long atlases are held. Small packs made in the test stand
 * in for bundles and built-in resources, and the text inside tells which one answered.
 */
#include "boot/resources/LoadManager.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/resources/AtlasManager.h"
#include "engine/render/Sprite.h"
#include "support/Support.h"

using namespace game;

namespace
{
void AddBundle(const std::string& name, std::map<std::string, std::string> files)
{
    // Puts the pack straight into the loader's table, so no download or list is involved.
    AssetBundlesManager::instance()->loader->bundles[name] = support::OpenPack(name, std::move(files));
}

std::string TextOf(const AssetRef<TextAsset>& asset)
{
    return asset ? asset->text : "nothing";
}
}

TEST(LoadManager, TriesTheFirstBundleThenTheSecondThenTheResources)
{
    // The real loading must be over first, or it could still change the table that the test fills.
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    AddBundle("firstrun_ui", {{"a.txt", "first"}});
    AddBundle("ui", {{"a.txt", "second"}, {"b.txt", "second"}});
    support::OpenPack("resources", {{"UI/a.txt", "built in"}, {"UI/b.txt", "built in"}, {"UI/c.txt", "built in"}});

    const support::LogWatch log;
    // Each name is missing from one more place than the one before: "a" is in both bundles, "b" in
    // the second, "c" in the resources alone and "d" nowhere. The map keeps them in that order.
    for (const auto& [name, source] :
         std::map<std::string, std::string>{{"a", "first"}, {"b", "second"}, {"c", "built in"}, {"d", "nothing"}})
    {
        EXPECT_EQ(TextOf(LoadManager::instance()->LoadResource<TextAsset>("UI/" + name)), source);
        std::string handed = "nothing";
        // The callback reads the asset without checking it, so it must not be called for "d";
        // handed then keeps "nothing".
        const auto load = LoadManager::instance()->LoadResourceAsync<TextAsset>(LoadSettings::Everywhere(name, "ui", "UI"),
                                                                                [&](const auto& asset) { handed = asset->text; });
        EXPECT_TRUE(support::StepUntil([&] { return !load.keepWaiting(); }));
        EXPECT_EQ(TextOf(load.asset()), source);
        EXPECT_EQ(handed, source);
    }
    // All three lines belong to "d": one from the direct load, two from the asynchronous one.
    EXPECT_EQ(log.text, "Can't load resource at UI/d\nCan't load resource at d\nCan't load resource at UI/d\n");

    AssetBundlesManager::instance()->loader->loaded = false;
    Scenes::LoadEmpty("Next");
    // The bundles are still in the table, but once loaded is false they are passed over.
    EXPECT_EQ(TextOf(LoadManager::instance()->LoadResource<TextAsset>("UI/a")), "built in");
}

TEST(AtlasManager, AnAtlasAskedForTooEarlyIsFoundLaterAndHeldWhileItHasUses)
{
    AtlasManager& atlases = AtlasManager::instance();
    const support::LogWatch log;
    // Failing before the bundles are there must not be remembered, since the same atlas is found
    // below.
    EXPECT_FALSE(atlases.GetSprite("kit", "panel", true));
    EXPECT_THAT(log.text, testing::HasSubstr("Can't load panel from kit in AtlasManager!"));

    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    // Searches several atlases and disregards case: "PANEL" finds "panel".
    const auto panel = atlases.GetSprite(std::vector<std::string>{"labels", "kit"}, "PANEL", true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name, "panel");
    // The first release leaves the atlas in place; the second lets it go.
    atlases.DeleteFromList("kit");
    EXPECT_TRUE(atlases.GetAtlas("kit"));
    atlases.DeleteFromList("kit");
    EXPECT_FALSE(atlases.GetAtlas("kit"));
}
