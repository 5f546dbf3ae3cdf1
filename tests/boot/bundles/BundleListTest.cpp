/*
 * Checks how the list of asset bundles is read and written, and which bundles are chosen for
 * download or deletion. Lists pass through JSON bytes and a temporary file, or through XML wrapped
 * in a binary envelope by the test itself. The checker test raises one bundle through successive
 * states, so its expectations depend on their order.
 */
#include "boot/bundles/AssetBundleChecker.h"
#include "boot/bundles/BundlesListSerializer.h"
#include "debug/DebugMode.h"
#include "engine/platform/Files.h"
#include "events/GameEvent.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

using namespace game;

TEST(BundleList, MissingMembersReadAsZeroAndTheWrittenFormIsExact)
{
    AssetBundlesContainer list;
    ASSERT_TRUE(list.LoadFromBytes(
        R"({"iosAssetBundles": null, "news": 1, "androidAssetBundles": [{"bundleName": "genie", "gameEvent": 6}]})"));
    // The record has no minLevel, so it reads as 0, and 0 still counts as set.
    EXPECT_TRUE(list.androidAssetBundles.at(0).minLevelSet());

    const engine::TemporaryDirectory folder;
    list.SaveToFile(folder.path() / "list");
    const std::string written = engine::Files::Read(folder.path() / "list").value();
    // The file opens with a UTF-8 byte order mark, has no spaces and writes the null list as an
    // empty one. Reading it back below must accept the mark.
    EXPECT_EQ(written,
              "\xEF\xBB\xBF"
              R"({"baseBundleVersion":0,"currentBundleVersion":0,"windowsAssetBundles":[],"androidAssetBundles":[)"
              R"({"bundleName":"genie","bundleVersion":0,"path":"","hash":"","minLevel":0,"minMissionId":0,"requiredLevel":0,)"
              R"("requiredMissionId":0,"deleteAfterMissionId":0,"gameEvent":6,"putInBuild":false}],)"
              R"("iosAssetBundles":[],"osxAssetBundles":[]})");
    EXPECT_TRUE(list.LoadFromBytes(written));
    // Besides broken JSON and wrong types, numbers outside the int range are refused: 2147483648
    // is one more than the largest 32-bit int.
    for (const char* nonsense : {"", "<html>", "[]", R"({"androidAssetBundles": [7]})", R"({"currentBundleVersion": "new"})",
                                 R"({"androidAssetBundles": [{"bundleName": "genie", "bundleVersion": 2.5e104}]})",
                                 R"({"baseBundleVersion": 2147483648})", R"({"currentBundleVersion": -1e10})"})
        EXPECT_FALSE(list.LoadFromBytes(nonsense)) << nonsense;
}

TEST(BundleList, TheLegacyCopyIsReadUnlessItsLengthLies)
{
    AssetBundlesContainer old;
    old.currentBundleVersion = 12;
    old.iosAssetBundles = {AssetBundleXmlInfo("gems", 3, "c0ffee", "match3/gems"), AssetBundleXmlInfo("halloween")};
    old.iosAssetBundles[1].gameEvent = GameEvent::Halloween;
    const engine::TemporaryDirectory folder;
    XmlBundlesListSerializer().Serialize(old, folder.path() / "list");
    const std::string xml = engine::Files::Read(folder.path() / "list").value();

    const auto wrapped = [&](std::size_t length) {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes; taken as a plain C string, the text would end at its
        // first byte.
        std::string stream = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\x0f\1\0\0\0"s;
        for (int shift = 0; shift < 32; shift += 8)
            stream += static_cast<char>(length >> shift);
        return stream + '\2' + xml + '\x0b';
    };
    const BinaryXmlBundlesListSerializer legacy;
    AssetBundlesContainer read;
    ASSERT_TRUE(read.LoadFromBytes(wrapped(xml.size()), &legacy));
    EXPECT_EQ(read.iosAssetBundles, old.iosAssetBundles);
    EXPECT_EQ(read.currentBundleVersion, 12);
    EXPECT_FALSE(read.LoadFromBytes(wrapped(0xffffffff), &legacy));
    // The fixed header takes 22 bytes, so a cut at 24 leaves only half of the length field.
    EXPECT_FALSE(read.LoadFromBytes(wrapped(xml.size()).substr(0, 24), &legacy));
}

TEST(BundleChecker, RequiredTakesEitherConditionAndAvailableTakesBoth)
{
    AssetBundleXmlInfo bundle("chapter2");
    bundle.minLevel = bundle.requiredLevel = 400;
    bundle.minMissionId = bundle.requiredMissionId = 500;
    EXPECT_FALSE(RequiredAssetBundleChecker().IsSuitableForDownload(bundle));

    // The finished mission alone satisfies the required checker. The available one also wants
    // level 400, which has not been reached.
    GameState::SetGlobalVariable("Mission_500", true);
    EXPECT_TRUE(RequiredAssetBundleChecker().IsSuitableForDownload(bundle));
    EXPECT_FALSE(AvailableAssetBundleChecker().IsSuitableForDownload(bundle));

    bundle.SetLoaded();
    EXPECT_FALSE(AvailableAssetBundleChecker().IsDelete(bundle));
    EXPECT_TRUE(AvailableDeleteUnusedAssetBundleChecker().IsDelete(bundle));
    // The debug status keeps even a loaded bundle that would otherwise be deleted as unused.
    DebugMode::enableStatus = true;
    EXPECT_FALSE(AvailableDeleteUnusedAssetBundleChecker().IsDelete(bundle));
}
