/*
 * Drives the window system through a test canvas, mostly with scripted clicks and keys, and checks
 * what stays open, hidden or closed. The Windows fixture loads the bundles and labels, makes
 * windows, views, sheets and bars from small templates, and lets time run after each batch of
 * commands so that animations settle. The manager's counters and the references to the opened
 * objects then tell the outcome: a reference turns false once its object is gone. One test does
 * without the fixture, to show that a dialog needs no bundles.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/TestCanvas.h"
#include "ui/dialogs/WindowDialogSimple.h"
#include "ui/hints/TextNotificationController.h"
#include "ui/hints/Tooltip.h"
#include "ui/system/BarController.h"
#include "ui/system/SheetController.h"
#include "ui/system/ViewController.h"

namespace game
{
namespace
{
using support::At;
using support::StepSeconds;

class Windows : public testing::Test
{
protected:
    void SetUp() override
    {
        screen = support::ShowCanvas(R"("Target": {"components": {"RectTransform": {"size": 100}}})");
        GameState::NewGame("");
        // The base templates and labels come from the bundles, so nothing may be opened before
        // they are in. A failed assertion here ends SetUp and keeps the test body from running.
        ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
        LocaleController::instance().LoadBundlesLocalization(Locale::en);
        manager = WindowManager::instance();
    }

    /// Plays the commands, and lets all that they set going come to rest.
    void Play(const std::string& commands = "")
    {
        EXPECT_TRUE(script.Run(commands)) << script.error();
        // Several tests count on this length: it outlasts a window's opening and closing, yet is
        // shorter than the exit of the animated view.
        StepSeconds(1.3f);
    }

    /// A copy of a base template whose child carries this component.
    template <class T>
    static Ref<T> Make(const std::string& kind, const std::string& component)
    {
        // For the kind "Window" this extends firstrun_ui/BaseWindow and adds the component to its
        // child "Window". The component therefore sits one level below the root, which is why it
        // is looked up in the children, and why a window's backdrop is found on its parent.
        return Instantiate(support::LoadTemplate(R"({"extends": "firstrun_ui/Base)" + kind + R"(", "children": {")" + kind +
                                                 R"(": {"components": {)" + component + "}}}}"))
            ->GetComponentInChildren<T>();
    }

    // The behaviour says what becomes of the windows already open: "None" leaves them, "Hide" sets
    // them aside until this one goes, "Close" ends them for good.
    Ref<WindowController> OpenWindow(const std::string& behaviour = "None")
    {
        const auto window = Make<WindowController>("Window", R"("WindowController": {"typeBehavior": ")" + behaviour + "\"}");
        window->Launch();
        return window;
    }

    playtest::Script script;
    Ref<SceneObject> screen;
    Ref<WindowManager> manager;
};

TEST_F(Windows, OvershootsInOverItsBackdrop)
{
    const auto window = OpenWindow();
    float largest = 0;
    // The condition doubles as a probe: it records the largest scale seen at each check until the
    // window reports that it has appeared, which must happen within 0.6 s.
    ASSERT_TRUE(support::StepUntil(
        [&] {
            largest = std::max(largest, window->Owner().LocalScale().x);
            return window->isAppear;
        },
        0.6f));
    EXPECT_NEAR(largest, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(window->Owner().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(window->Owner().Parent()->GetComponent<Image>()->color.a, 0.7f);
}

TEST_F(Windows, EscapeAndATapOutsideCloseOnlyTheTopOne)
{
    // A braced list is evaluated from left to right, so stack[2] is opened last and lies on top.
    const std::vector stack{OpenWindow(), OpenWindow(), OpenWindow()};
    Play();
    // A click on the window itself is no click outside, so all three stay.
    Play("click 960 540");
    EXPECT_EQ(manager->windows.count(), 3);
    Play("key Escape");
    EXPECT_FALSE(stack[2]);
    EXPECT_EQ(manager->windows.count(), 2);

    // The second click lands on the lower window while the upper one's backdrop is still fading.
    Play("click 30 30\nclick 960 540");
    EXPECT_FALSE(stack[1]);
    ASSERT_TRUE(stack[0]);

    // From here the key, the tap outside and the cross are no way out for this window; CloseAll
    // still is.
    stack[0]->canCloseByUser = false;
    Play("key Escape\nclick 30 30\ntap Close");
    EXPECT_TRUE(manager->CloseAll());
    Play();
    EXPECT_FALSE(manager->IsOpened(true));
}

TEST_F(Windows, AHiddenWindowReturnsAndAClosedOneDoesNot)
{
    const auto first = OpenWindow();
    // However soon the window that hid it goes again: the first time, it has not even finished opening.
    for (const float stay : {0.1f, 2.0f, 0.1f})
    {
        const auto second = OpenWindow("Hide");
        StepSeconds(stay);
        // The first window is set aside as soon as the second is launched, even if it was still
        // opening itself.
        EXPECT_TRUE(manager->isThereHided());
        second->CloseBySystem();
        Play();
        EXPECT_FALSE(second);
        EXPECT_EQ(manager->windows.active(), first);
        // Being active again is not enough: the returning window must also finish appearing, with
        // its backdrop enabled and its full opacity back.
        EXPECT_TRUE(support::StepUntil([&] { return first->isAppear; }, 0.5f));
        EXPECT_TRUE(first->Owner().Parent()->GetComponent<Image>()->Enabled());
        EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);
    }
    // This time the first window is not set aside but closed, so Escape on the new one leaves
    // nothing to return to.
    OpenWindow("Close");
    Play();
    Play("key Escape");
    EXPECT_FALSE(first);
    EXPECT_FALSE(manager->IsOpened(true));
}

TEST_F(Windows, ALaunchCountsAsOpenFromTheCallUnlessItsTemplateIsMissing)
{
    manager->LaunchQuitGame();
    // IsOpened(true) also counts a launch whose window does not stand yet, IsOpened(false) does
    // not. The next line expects the first kind to hold without a gap for a whole second, while
    // the launch turns into a window.
    EXPECT_FALSE(manager->IsOpened(false));
    EXPECT_FALSE(support::StepUntil([&] { return !manager->IsOpened(true); }, 1));
    EXPECT_TRUE(manager->IsThereSuchEntity("WindowQuitGame"));
    // Clears the quit dialog away, or it would still count as open in the check after the failed
    // launch.
    Play("tap No");

    // A launcher with a bundle of its own never looks in the build's folder.
    const support::LogWatch log;
    manager->Open<WindowDialogSimple>("WindowDialogSimple", {}, "gems");
    Play();
    EXPECT_FALSE(manager->IsOpened(true));
    // The failed launch must be logged as a window not found, besides no longer counting as open.
    EXPECT_THAT(log.text, testing::HasSubstr("Окно WindowDialogSimple не найдено"));
}

TEST(WindowsInTheBoot, TheDialogOpensBeforeAnyBundleAndRunsItsActions)
{
    support::ShowCanvas("");
    LocaleController::instance().LoadInBuildLocalization();
    int confirmed = 0;
    int asked = 0;
    // "Plain" is shown as it stands, while the text with a leading @ is looked up as a label and
    // comes out as "No connection".
    WindowManager::instance()->LaunchDialogSimple(
        DialogSimpleButtons::NewSupport, "Plain", "@shopNoConnectionTitle", "", true, [&] { ++confirmed; }, [&] { ++asked; });
    StepSeconds(1);
    // Asking for the instance could create the manager, so the test asks whether one exists at
    // all.
    EXPECT_FALSE(AssetBundlesManager::isInstantiated());
    EXPECT_EQ(At<Text>("Head/Article")->text, "Plain");
    EXPECT_EQ(At<Text>("Info")->text, "No connection");
    EXPECT_EQ(At<Image>("Buttons/Button")->sprite, Assets::Find<Sprite>("firstrun_ui/button_red"));

    playtest::Script script;
    // The additional button leaves the dialog open and acts on both taps. The main one closes it,
    // so its second tap, during the closing, must not confirm again.
    EXPECT_TRUE(script.Run("tap AddButton\ntap AddButton\ntap Buttons/Button\ntap Buttons/Button")) << script.error();
    StepSeconds(1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
}

TEST_F(Windows, ALockedNameWindowClosesOnlyOnAName)
{
    manager->LaunchEnterNameBlocked("Player", "enterName");
    Play();
    // Tries every exit with the field empty: key, tap outside, Return in the field and the OK
    // button.
    Play("key Escape\nclick 30 30\ntap Field\nkey Return\ntap Window/Button");
    ASSERT_TRUE(manager->IsOpened(false));
    const auto ok = At<Button>("WindowEnterName(Clone)/Window/Button");
    EXPECT_FALSE(ok->interactable) << "OK is dimmed while there is no name";

    Play("tap Field");
    Input::QueueText("   ");
    Play();
    EXPECT_FALSE(ok->interactable) << "spaces are no name";
    Input::QueueText("  Mary Ann ");
    Play();
    EXPECT_TRUE(ok->interactable);
    Play("key Return");
    EXPECT_FALSE(manager->IsOpened(false));
    // The spaces around the name are trimmed and the one inside it is kept.
    EXPECT_EQ(GameState::GetPlayerName(), "Mary Ann");
}

TEST_F(Windows, QuittingWaitsForTheRunningSave)
{
    manager->LaunchQuitGame();
    Play();
    // Stands in for a save under way: the answer Yes is remembered, and the quit follows once the
    // flag drops, with no second tap.
    GameState::saving = true;
    Play("tap Yes");
    EXPECT_FALSE(Application::isQuitting());
    GameState::saving = false;
    Play();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(Windows, AMessageLeavesTheWindowOpenWhereOtherViewsCloseIt)
{
    const auto window = OpenWindow();
    for (const char* dismissal : {"click 30 30", "key Escape"})
    {
        manager->LaunchMessageView("Full lives");
        Play();
        EXPECT_TRUE(manager->IsOpened(UIEntityKind::View));
        Play(dismissal);
        EXPECT_FALSE(manager->IsOpened(UIEntityKind::View));
        EXPECT_TRUE(window);
    }
    // An ordinary view, unlike the message above, closes the open window when it is shown.
    Make<ViewController>("View", R"("ViewController": {})")->Init();
    Play();
    EXPECT_FALSE(window);
}

TEST_F(Windows, AnAnimatedViewGoesOnlyAfterItsExit)
{
    // The exit clip reports its end at 2 s. Play runs 1.3 s after the click, so the view must
    // still be there; the next Play brings the total to 2.6 s and it must be gone.
    const auto view = Make<ViewController>("View", R"("ViewAnimatorController": {"animator": "."}, "Animator": {"controller": {
        "parameters": {"isFinish": false, "isDisappear": false},
        "states": {"Shown": {"clip": {"length": 1}, "transitions": [{"to": "Exit", "when": "isFinish"}]},
                   "Exit": {"clip": {"events": [[2, "ReportDisappeared"]]}}}}})");
    view->Init();
    Play("click 30 30");
    EXPECT_TRUE(view);
    Play();
    EXPECT_FALSE(view);
}

TEST_F(Windows, ASheetClosedTwiceBringsBackOneWindow)
{
    const std::vector hidden{OpenWindow(), OpenWindow()};
    Play();
    // With and without a fade of its own, and with the second request at once or a frame later.
    for (const auto& [fades, gap] : {std::pair{"true", 0}, std::pair{"false", 0}, std::pair{"false", 1}})
    {
        // The fade flag is spliced into the JSON as text, which is why the cases hold "true" and
        // "false" as strings.
        const auto sheet = Make<SheetController>(
            "Sheet", std::string(R"("SheetController": {"typeBehavior": "Hide", "appearCanvas": )") + fades + "}");
        sheet->Launch();
        Play();
        sheet->CloseByUser();
        Loop::Step(gap);
        sheet->CloseBySystem();
        Play();
        EXPECT_FALSE(sheet);
        // The sheet hid both windows and gives back the upper one. If the second request counted
        // as another closing, hidden[0] would be in the list too.
        EXPECT_THAT(manager->windows.GetEntities(), testing::ElementsAre(hidden[1])) << fades << gap;
    }
}

TEST_F(Windows, ABarRunsItsCourseWhateverTheManagerAsks)
{
    const auto bar = Make<EndBarController>("Bar", R"("EndBarController": {"barTransform": "."})");
    bar->Launch();
    // The bar ignores this request: it is still open after 2 s and ends by itself within the next
    // half second.
    manager->CloseAll();
    StepSeconds(2);
    EXPECT_TRUE(manager->IsOpened(UIEntityKind::Bar));
    StepSeconds(0.5f);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(manager->IsOpened(true));
}

TEST_F(Windows, TooltipsKeepOnScreenAndReplaceEachOther)
{
    const auto target = At<RectTransform>("Target");
    const Rect view = screen->GetComponent<RectTransform>()->WorldBounds();
    // The middle of the screen and a place near each corner, where a bubble set at a fixed offset
    // would stick out.
    for (const Vec2& place : {Vec2(0, 0), Vec2(-900, 480), Vec2(900, 480), Vec2(-900, -480), Vec2(900, -480)})
    {
        const auto last = Tooltip::CurrentTooltip;
        target->SetAnchoredPosition(place);
        Tooltip::Show(target, "This booster unlocks at level 14, a little further on");
        StepSeconds(0.5f);
        EXPECT_FALSE(last);
        const auto bubble = Tooltip::CurrentTooltip->GetComponent<RectTransform>();
        // Each corner is drawn 0.1% towards the screen's centre before the test, so one lying
        // exactly on the edge does not fail by rounding: 960 units out becomes 959.04.
        for (const Vec3& corner : bubble->GetWorldCorners())
            EXPECT_TRUE(view.Contains(glm::mix(Vec2(corner), Vec2(screen->Position()), 0.001f)));
        EXPECT_FALSE(bubble->ContainsWorldPoint(Vec2(target->Owner().Position())));
    }
    StepSeconds(2);
    EXPECT_FALSE(FindComponent<Tooltip>());
}

TEST_F(Windows, ANewToastCutsOffTheLast)
{
    TextNotificationController::instance()->ShowNotification("First");
    StepSeconds(1.5f);
    TextNotificationController::instance()->ShowNotification("Second");
    // This is 2.1 s after the first toast and 0.6 s after the second. Full opacity shows that the
    // first one's fading no longer touches the plate they share.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(At<CanvasGroup>("Plate")->alpha, 1);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(At<CanvasGroup>("Plate")->alpha, 0);
}

}
}
