#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace game;

namespace
{

std::string LookOf(const std::string& spot)
{
    const auto object = engine::FindObject(spot);
    const auto changing = object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
    return changing && changing->textureName ? *changing->textureName : "";
}

}

/// The windows of the manor's front follow the one the player renovates: a cutscene's set-object clip gives each the
/// look of their own that stands where the source's look stands among its looks.
TEST(SetObject, FollowingSpotsTakeTheLookThatTheirSourceWasGiven)
{
    std::ostringstream output;
    playtest::Script script(output);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("size 640 360\nstart\nrenovate facade_window_west v2\nwait 120");
    ASSERT_EQ(LookOf("facade_window_west"), "v2");

    const auto file = (std::filesystem::temp_directory_path() / "Windows.timeline.json").string();
    std::ofstream(file) << R"({"duration": 1.0, "tracks": [
        {"name": "facade_window_middle", "kind": "SetObject", "clips": [{"start": 0.1, "end": 0.6, "source": "facade_window_west"}]},
        {"name": "facade_window_east", "kind": "SetObject", "clips": [{"start": 0.1, "end": 0.6, "source": "facade_window_west"}]}]})";
    play("cutscene " + file + "\nwait 120");
    EXPECT_EQ(LookOf("facade_window_middle"), "v2");
    EXPECT_EQ(LookOf("facade_window_east"), "v2");
}
