/*
 * Fills the object cache from two lists, watches the progress while stepping the game, and checks
 * that entries for a language are exchanged when the language changes.
 */
#include "boot/resources/CacheManager.h"
#include "locale/LocaleController.h"
#include "support/Support.h"

using namespace game;

TEST(ObjectCache, PrecachesItsListsAndFollowsTheLanguage)
{
    AssetBundlesManager::Instantiate();
    LocaleController::instance().ChangeLanguage(Locale::en);
    const auto cache = CacheManager::instance();
    // With no lists added yet there is nothing to wait for.
    EXPECT_TRUE(cache->PrecacheListsAsync().isDone());

    cache->AddCachedLists({std::make_shared<LocationFirstRunCachedList>(), std::make_shared<LevelLocaleCachedList>()});
    const AsyncLoadCache status = cache->PrecacheListsAsync();
    // One list of two is finished at exactly one half.
    ASSERT_TRUE(support::StepUntil([&] { return status.progress() == 0.5f; }));
    EXPECT_TRUE(cache->TryLoadFromCache<SceneObject>("WindowQuitGame"));
    // The name is cached, but as a SceneObject, so asking for another type finds nothing.
    EXPECT_FALSE(cache->TryLoadFromCache<TextAsset>("WindowQuitGame"));
    ASSERT_TRUE(support::StepUntil([&] { return status.isDone(); }));

    using Praise = FirstRunBundleCacheImplementator<SceneObject>;
    EXPECT_TRUE(cache->DoesCacheHave(Praise("GreatText_en")));
    LocaleController::instance().ChangeLanguage(Locale::de);
    support::StepSeconds(1.0f);
    EXPECT_FALSE(cache->DoesCacheHave(Praise("GreatText_en")));
    EXPECT_TRUE(cache->DoesCacheHave(Praise("GreatText_de")));
}
