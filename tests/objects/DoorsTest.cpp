/*
 * Drives a door by the story's DoorsOpen and DoorsClose events and checks three things: the door's
 * own state, the global variable that carries it across a restart, and the sound it makes. A door
 * answers to its pair of areas in either order. Its openCount and the saved flag follow different
 * rules, so the tests check them side by side.
 */
#include "core/services/EventManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "objects/doors/DoorsController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

namespace game
{
namespace
{

// The short step lets the new door start up before it is returned, and the tests read isOpen
// straight away. A flag that a save would hold must therefore be set before this call.
Ref<DoorsController> Door()
{
    const auto door = SceneObject::Create("HallDoor")->AddComponent<DoorsController>();
    door->inputMap = "01_Area";
    door->outputMap = "02_hall";
    support::StepSeconds(0.02f);
    return door;
}

// The parameters are strings rather than literals on purpose: std::any keeps the exact type, so a
// listener that casts to std::string finds one.
void Raise(const std::string& event, const std::string& first, const std::string& second)
{
    EventManager::Invoke(event, std::vector<std::any>{first, second});
}

TEST(Door, ItStaysAsTheStoryLeftItAcrossARestart)
{
    GameState::SetGlobalVariable("02_hall_01_Area", true);
    EXPECT_TRUE(Door()->isOpen) << "a save that named the areas the other way round opens it too";
}

TEST(Door, EachOpenNeedsItsCloseButTheSaveForgetsTheOpenAtTheFirst)
{
    auto door = Door();
    Raise("DoorsOpen", "02_hall", "01_Area");
    Raise("DoorsOpen", "01_Area", "02_hall");
    Raise("DoorsOpen", "01_Area", "05_pond");
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(door->openCount, 2) << "the third open was another door's";
    EXPECT_TRUE(GameState::GetGlobalVariable("01_Area_02_hall"));

    // The count goes from 2 to 1, which keeps the door open, while the saved flag is already
    // cleared.
    Raise("DoorsClose", "01_Area", "02_hall");
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(GameState::GetGlobalVariable("01_Area_02_hall"));
    Raise("DoorsClose", "02_hall", "01_Area");
    // The count is 0 by now and must stay there; at -1 the next open would only bring it back to 0
    // and leave the door shut.
    Raise("DoorsClose", "02_hall", "01_Area");
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->openCount, 0) << "extra closes leave no debt for the next open";
    Raise("DoorsOpen", "01_Area", "02_hall");
    EXPECT_TRUE(door->isOpen);

    // The old door is removed before the next one is made, so that a single door answers the
    // events that follow.
    Destroy(door->OwnerRef());
    support::StepSeconds(0.02f);
    // An older save holds the other spelling as well.
    GameState::SetGlobalVariable("02_hall_01_Area", true);
    door = Door();
    Raise("DoorsClose", "01_Area", "02_hall");
    EXPECT_FALSE(door->isOpen);
    EXPECT_FALSE(GameState::GetGlobalVariable("02_hall_01_Area")) << "a close clears either spelling";
    Destroy(door->OwnerRef());
    support::StepSeconds(0.02f);
    EXPECT_FALSE(Door()->isOpen) << "so a restart finds it shut";
}

/// Stands in for the sound device and keeps what it is given.
class DoorEar final : public AudioBackend
{
public:
    void Play(Voice, const std::shared_ptr<const EncodedSound>& sound, float volume, bool) override
    {
        if (volume > 0.0f)
            heard.push_back(sound->bytes);
    }

    std::vector<std::string> heard;
};

TEST(Door, TheHallsDoorCreaksAsItOpensAndShutsWithAThud)
{
    // Install takes ownership; the plain pointer is kept to read what was heard and is good only
    // while this backend stays installed.
    auto* ear = new DoorEar;
    AudioBackend::Install(std::unique_ptr<AudioBackend>(ear));
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    const auto probe = SceneObject::Create("Probe")->AddComponent<AudioSource>();
    // Learns a clip's bytes by playing it through the same backend, so the door's sounds can be
    // recognised by content. The list is cleared first, which makes entry 0 the clip just played.
    const auto bytesOf = [&](const std::string& clip) {
        ear->heard.clear();
        probe->PlayOneShot(Assets::Find<AudioClip>("sounds/" + clip));
        return ear->heard.at(0);
    };
    const std::string opening = bytesOf("door_open"), closing = bytesOf("door_close");
    ear->heard.clear();
    Raise("DoorsOpen", "02_hall", "03_directors_office");
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    EXPECT_EQ(std::ranges::count(ear->heard, opening), 1);
    Raise("DoorsClose", "02_hall", "03_directors_office");
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    EXPECT_EQ(std::ranges::count(ear->heard, closing), 1);
}
}
}
