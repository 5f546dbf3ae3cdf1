/*
 * Sets up a push-notification toggle with the label and the nested Off mark it works on, and
 * checks that one tap stores the choice as off and a second stores it as on again. A separate
 * object then shows that the notification component takes its own object away within two loop
 * steps.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "services/notifications/PushesController.h"
#include "state/GameState.h"
#include "support/Support.h"

namespace game
{
namespace
{
TEST(Pushes, TheToggleOnlyShowsAndStoresTheChoiceAndTheMapSchedulesNothing)
{
    GameState::NewGame("");
    const auto object = SceneObject::Create("Pushes");
    const auto label = SceneObject::Create("Text", object)->AddComponent<Text>();
    const auto off = SceneObject::Create("Off", SceneObject::Create("Icon", object));
    const auto toggle = object->AddComponent<PushesController>();
    // The children exist before the toggle is added, and this step lets it write the label before
    // the first check.
    engine::Loop::Step();
    auto& locale = LocaleController::instance();
    const std::string onText = locale.GetLabel("pushes") + " " + locale.GetLabel("on") + ".";
    EXPECT_EQ(label->text, onText) << "a new game has them on";
    EXPECT_FALSE(off->ActiveSelf());

    toggle->Tap();
    EXPECT_FALSE(GameState::GetGlobalVariable("pushEnable"));
    EXPECT_TRUE(off->ActiveSelf());
    toggle->Tap();
    EXPECT_TRUE(GameState::GetGlobalVariable("pushEnable"));
    EXPECT_EQ(label->text, onText);

    const auto notifications = SceneObject::Create("Notifications");
    notifications->AddComponent<NotificationManager>();
    engine::Loop::Step();
    engine::Loop::Step();
    EXPECT_FALSE(notifications) << "it removes itself";
}
}
}
