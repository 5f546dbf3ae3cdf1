#include "boot/loading/Controllers.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <set>
#include <sstream>
#include <string>

namespace game
{
namespace
{

using namespace engine;

/// Steps the game, drawing each step as the window does, until the condition holds; false when it has not in a minute.
bool DrawUntil(const std::function<bool()>& condition, int mostSteps = 60 * 60)
{
    for (int step = 0; step < mostSteps; ++step)
    {
        if (condition())
            return true;
        Loop::Step();
        Screen::Capture();
    }
    return condition();
}

void DrawSeconds(int seconds)
{
    DrawUntil([] { return false; }, seconds * 60);
}

/// The pages of the backdrop's tiles that the map's view overlaps, and those of the rest.
std::pair<std::vector<const Texture*>, std::vector<const Texture*>> BackdropInAndOutOfView()
{
    std::pair<std::vector<const Texture*>, std::vector<const Texture*>> pages;
    const Rect view = Camera::main()->viewRect();
    for (const auto& tile : FindObject("Map")->Children())
        if (const auto renderer = tile->GetComponent<SpriteRenderer>(); renderer && tile->Name().starts_with("Backdrop"))
        {
            const Rect area = renderer->bounds();
            const bool seen = area.x < view.Max().x && view.x < area.Max().x && area.y < view.Max().y && view.y < area.Max().y;
            (seen ? pages.first : pages.second).push_back(renderer->sprite->texture().get());
        }
    return pages;
}

TEST(SceneTextures, TheManorsPagesAreLetGoWhileALevelRunsAndLoadedAgainOnTheWayBack)
{
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("size 640 360\nstart\n")) << output.str();
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    const auto board = Assets::Find<Texture>("level_prefabs/level_prefabs_page3");
    ASSERT_TRUE(board);

    DrawSeconds(3);
    // The dusk behind the manor is held only as the tiles that the view shows.
    const auto [seen, unseen] = BackdropInAndOutOfView();
    ASSERT_FALSE(seen.empty());
    ASSERT_FALSE(unseen.empty());
    const Texture& manor = *seen.front();
    for (const Texture* page : seen)
        EXPECT_TRUE(device.Holds(*page));
    for (const Texture* page : unseen)
        EXPECT_FALSE(device.Holds(*page)) << "a tile of the backdrop out of view";
    EXPECT_FALSE(device.Holds(*Assets::Find<Sprite>("map/manor_backdrop")->texture())) << "the backdrop drawn whole";
    const std::size_t onTheMap = device.TextureBytes();
    const auto namesHeld = [&] {
        std::set<std::string> names;
        // The pictures that the device draws itself (still copies, the font's page) have no name.
        for (const auto& [name, bytes] : device.TexturesHeld())
            if (!name.empty())
                names.insert(name);
        return names;
    };
    const std::set<std::string> mapsOwn = namesHeld();

    // Into the next level as a player goes, by the play button and its window.
    ASSERT_TRUE(DrawUntil([] {
        const auto& map = Controllers::locationMap();
        return map && map->isReady && map->playButton && map->playButton->visible;
    }));
    DrawSeconds(1);
    script.Click(script.ScreenPointOf(*script.Find("PlayButton")));
    ASSERT_TRUE(DrawUntil([] { return static_cast<bool>(FindObject("Window/Button")); }));
    DrawSeconds(1);
    script.Click(script.ScreenPointOf(*script.Find("Window/Button")));
    ASSERT_TRUE(DrawUntil([] {
        const auto& level = SceneController::instance();
        return level && level->status && level->status->isReady();
    }));
    DrawSeconds(3);
    EXPECT_FALSE(device.Holds(manor)) << "the manor is hidden behind the level";
    EXPECT_TRUE(device.Holds(*board));
    // The pages of the packs that only the level draws from: the board, its pieces, the goal icons, the level's panels.
    // Those of the packs that both draw from (the game's shared pictures) may be drawn by the map again.
    const auto packOf = [](const std::string& page) { return page.substr(0, page.rfind("_page")); };
    std::set<std::string> mapsPacks;
    for (const std::string& page : mapsOwn)
        mapsPacks.insert(packOf(page));
    std::set<std::string> levelsOwn;
    for (const std::string& page : namesHeld())
        if (!mapsPacks.contains(packOf(page)))
            levelsOwn.insert(page);
    EXPECT_GE(levelsOwn.size(), 5u);

    SceneController::instance()->BackToLocation(false, true, false);
    ASSERT_TRUE(DrawUntil([] {
        const auto& map = Controllers::locationMap();
        return map && map->isReady && !SceneController::instance();
    }));
    EXPECT_TRUE(device.Holds(manor));
    DrawSeconds(12);
    EXPECT_FALSE(device.Holds(*board)) << "the level's pages are let go on the map";
    for (const std::string& name : namesHeld())
        EXPECT_FALSE(levelsOwn.contains(name)) << "the level's " << name << " is still held on the map";
    EXPECT_LT(device.TextureBytes(), onTheMap * 2) << "the level's and the first look's copies are not kept beside the map's";
    GraphicsDevice::SetCurrent(nullptr);
}

}
}
