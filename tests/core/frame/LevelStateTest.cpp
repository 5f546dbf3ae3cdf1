/*
 * Takes a snapshot of three global level states, changes them all, and checks that the snapshot
 * reports the changes and that Restore puts the first values back.
 */
#include "core/frame/LevelState.h"

#include <gtest/gtest.h>

#include <functional>

namespace game
{
namespace
{

LevelState<int> counted{1};
LevelState<std::vector<int>> listed{{1, 2}};
/// Cannot be compared, so it is put back but never reported.
LevelState<std::function<int()>> answer{[] { return 1; }};

TEST(LevelState, ASnapshotNamesWhatChangedAndPutsEverythingBack)
{
    const LevelStateSnapshot snapshot;
    EXPECT_EQ(snapshot.Changed(), std::vector<std::string>{});

    counted = 2;
    listed->push_back(3);
    answer = [] { return 2; };
    const auto changed = snapshot.Changed();
    // Three states changed but two are reported, in the order of their declaration, because one
    // std::function cannot be compared with another.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], counted.Where());
    EXPECT_EQ(changed[1], listed.Where());
    EXPECT_NE(counted.Where(), listed.Where());
    EXPECT_NE(counted.Where().find("LevelStateTest.cpp:"), std::string::npos);

    snapshot.Restore();
    EXPECT_EQ(*counted, 1);
    EXPECT_EQ(*listed, (std::vector<int>{1, 2}));
    EXPECT_EQ((*answer)(), 1);
    EXPECT_EQ(snapshot.Changed(), std::vector<std::string>{});
}

}
}
