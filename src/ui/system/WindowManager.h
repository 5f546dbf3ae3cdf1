#pragma once

#include "boot/bundles/AsyncLoadAsset.h"
#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"
#include "ui/system/UIEntityBehavour.h"
#include "ui/system/UIEntityCounter.h"

#include <map>
#include <optional>

namespace game
{
struct SaveDescription;
class BarController;
class ChangingObjectScriptController;
class ChangingVariant;
class ChangingVariants;
class Chapter;
enum class GameEvent;
class LoadingController;
class SheetController;
class ViewController;
struct InGameSystemLetter;
class WindowController;
enum class Boosters;
enum class LevelType;

/// The manager's four stacks and three single slots.
enum class UIEntityKind
{
    Window,
    View,
    Bar,
    Sheet,
    SelectMenu,
    TasksMenu,
    Letter
};

enum class DialogSimpleButtons
{
    Ok,
    OkSupport,
    /// The main button is red: it gives something up.
    NewSupport
};

/// Loads, stacks and closes everything that the interface shows on top of a scene.
/// It has no queue: what opens after what is for its callers to decide.
class WindowManager final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    template <class T>
    using EntityAction = std::function<void(T&)>;

    static Ref<WindowManager> instance();
    static void Instantiate();
    /// The manager if there is one; for code that runs while things are being destroyed.
    static const Ref<WindowManager>& existing() { return current; }

    // The launchers. Each returns at once, and its body lies beside the class that it opens.

    /// Texts that start with "@" are translated. `action` runs on OK; `addAction` on the second button, which doesn't close.
    void LaunchDialogSimple(DialogSimpleButtons buttonsType, const std::string& titleTag, const std::string& infoTag,
                            const std::string& okTag = "", bool isOverlay = false, std::function<void()> action = {},
                            std::function<void()> addAction = {});
    void LaunchNoConnection();
    /// Tells the player a purchase did not go through.
    void LaunchPurchaseCancel();
    /// The chest of a watched video of coins, which pays them on a tap.
    void LaunchChestAdversiting();
    void LaunchNoContent();
    void LaunchMessageView(const std::string& text);
    void LaunchQuitGame();
    /// `name` is "Player", or the string variable to fill; `windowLabel` is the title's tag. With `hideBelow` the windows
    /// that are open step aside while it shows and come back when it closes.
    void LaunchEnterName(const std::string& name, const std::string& windowLabel, bool hideBelow = false);
    void LaunchEnterNameBlocked(const std::string& name, const std::string& windowLabel);

    void LaunchPlayWindow(LevelType levelType, int level);
    void LaunchRetryMoves();
    /// With a `ceiling`, a world height, the window keeps below it: a lesson's bubble stands above.
    void LaunchEndMoves(int windowLevel, bool isFree, std::optional<float> ceiling = {});
    void LaunchEndGame();
    void LaunchFinishLevel(const Ref<LoadingController>& loader);
    // This build has neither the Genie's chain nor the vault.
    void LaunchGenieFinishLevel(const Ref<LoadingController>& loader) { LaunchFinishLevel(loader); }
    /// Pours four times the level's coins into the vault; a level cut short shows the same bar.
    void LaunchVaultBar(int coins, bool skipAnimations);
    void LaunchTaskBar();
    void LaunchCompleteBar();

    void LaunchSettings();
    void LaunchAbout();
    /// With `hideBelow` the windows that are open step aside while it shows, and come back when it closes.
    void LaunchSelectLanguage(bool hideBelow = false);
    void LaunchSaveProgress(bool closeWindowAfterConnected);
    void LaunchInstructionsView();
    void LaunchEstimateGameView();
    void LaunchDataDelete(bool showRequest, const Ref<LoadingController>& loader);

    /// The shop, once the store has said that purchases can be made; else the no-connection dialog.
    void LaunchBank(bool byUser);
    /// The special offer's window; `byUser` when the player tapped its icon.
    void LaunchSpecialOffer(bool byUser);
    /// The offer windows of the decorated events, with a small pack and a big one with decor.
    void LaunchHalloween(bool byUser);
    void LaunchValentinesDay(bool byUser);
    /// A letter from the game server, with its rewards.
    void LaunchSystemLetter(const InGameSystemLetter& letter);
    /// The gift for a player who comes back after days away.
    void LaunchWelcomeBackBonus();
    void LaunchNoLives();
    /// Friends' lives: send, with the friends who asked checked when `fillAskFriends`, or ask.
    void LaunchSendHeartWindow(bool fillAskFriends);
    void LaunchAskHeartWindow();
    void LaunchDailyRewards();
    void LaunchVaultWindow();
    /// The vault's window as the vault is first activated: it explains, and its button only closes it.
    void LaunchVaultWindowFirst();
    void LaunchMoreLives() { LaunchNoLives(); }
    void LaunchGetBooster(Boosters booster);
    void LaunchBuyBooster(Boosters booster);

    // The decor of the map's renovated spots (written beside the menus, in maphud/variants).
    /// The variant menu; it fills the select slot.
    void LaunchSelectAsync(const Ref<ChangingObjectScriptController>& changingObject, const std::string& parentName,
                           bool isActivated, const std::string& name, bool previewLink);
    /// The window that sells one look of a spot.
    void LaunchBuyDecorAsync(const Ref<ChangingObjectScriptController>& changingObject, const ChangingVariant& variant,
                             bool canBuy, std::function<void(int)> onBuy, std::function<void()> onCancel);
    /// An event's looks shown on the map; the New Year's from its own bundle.
    void LaunchVariantsPreview(std::vector<AssetRef<ChangingVariants>> allVariants, GameEvent gameEvent);
    void LaunchUseBooster();

    /// The task book on a page (0 the tasks, 1 the messages); nothing while anything else is open or on its way.
    void LaunchTasks(int view, bool changingToNewDay);
    /// Closes the windows, waits until none is open or on its way, then opens the task book on that page.
    void LaunchTasksAndCloseAll(int view);
    /// Offers a save that the game server holds for the player's account, beside the local one.
    void LaunchFoundSaves(const SaveDescription& foundSavesForConfirmation);
    /// The window of a finished chapter: its picture and its rewards.
    void LaunchChapterFinish(AssetRef<Chapter> chapter);
    /// Says how crystals are earned, when a task costs more than the player has.
    void LaunchNoCrystals();

    /// Whether a download of content that the player needs has started; the launcher then opens LaunchNoContent instead.
    bool TryDownloadRequiredBundlesIfNeed();

    /// What every launcher does: loads the template, copies it, and hands the copy's T to `launch`, or just launches it.
    template <class T>
    RoutineHandle Open(std::string windowName, EntityAction<T> launch = {}, std::string bundle = "", bool useCache = true)
    {
        if (!launch)
            launch = [](UIEntityBehavour& entity) { entity.Launch(); };
        return StartCoroutine(LoadAndInitUiEntityAsync<T>(std::move(bundle), std::move(windowName), std::move(launch), useCache));
    }

    /// The windows, views, bars and sheets, each oldest first, and then the slots.
    std::vector<Ref<UIEntityBehavour>> entities();
    std::map<UIEntityKind, bool> GetOpenedTypes() const;
    bool IsOpened(UIEntityKind kind) const;
    /// Whether any entity is open or, when asked, on its way.
    bool IsOpened(bool considerIsLoading) const;
    bool IsThereSuchEntity(const std::string& name);
    bool isThereHided() const;

    /// T is WindowController, ViewController, BarController or SheetController.
    template <class T>
    UIEntityCounter<T>& GetCounter()
    {
        return std::get<UIEntityCounter<T>&>(std::tie(windows, views, bars, sheets));
    }

    template <class T>
    bool IsThereSuchEntity(const std::string& name)
    {
        return GetCounter<T>().IsThereSuchEntity(name);
    }

    /// The map's characters hide from the first accounted opening to the last accounted closing.
    template <class T>
    void Add(const Ref<T>& entity, bool accountOpen)
    {
        if (!entity)
            return;
        AccountOpen(accountOpen);
        GetCounter<T>().Add(entity);
    }

    template <class T>
    void Remove(const Ref<T>& entity, bool accountClose)
    {
        if (!entity)
            return;
        GetCounter<T>().Remove(entity);
        AccountClose(accountClose);
    }

    /// Closes the oldest entity of exactly this class in the stack of that kind.
    template <class Kind, class Entity>
    void Close()
    {
        for (const auto& entity : GetCounter<Kind>().GetEntities())
            if (entity->Class().type == typeid(Entity))
                return entity->CloseBySystem();
    }

    void AddTasksMenu(const Ref<UIEntityBehavour>& menu, bool accountOpen);
    void RemoveTasksMenu(bool accountClose);
    void AddSelectMenu(const Ref<UIEntityBehavour>& menu) { selectWindow = menu; }
    void RemoveSelectMenu() { selectWindow = nullptr; }
    void AddLetter(const Ref<UIEntityBehavour>& opened) { letter = opened; }
    void RemoveLetter() { letter = nullptr; }

    // Each answers whether there was anything to act on.
    bool CloseTaskMenu();
    bool CloseAll();
    bool HideAll();
    bool UnhideLast();
    /// Closes the entities that stand aside for another, so that they do not come back when it closes.
    bool CloseHidden();

    void AddToHidedEntities(const Ref<UIEntityBehavour>& entity) { hidedEntities.Add(entity); }
    void RemoveFromHidedEntities(const Ref<UIEntityBehavour>& entity) { hidedEntities.Remove(entity); }

    /// The template from the window cache, the bundle ("ui" when none is named) or the build's interface folder.
    Ref<SceneObject> LoadUiEntity(const std::string& bundle, const std::string& windowName, bool useCache,
                                  const LoadAction<SceneObject>& action = {});
    /// From the window cache, "firstrun_ui" or the bundle; only without a bundle from "ui" or the build's interface folder.
    AsyncLoadAsset<SceneObject> LoadUiEntityAsync(const std::string& bundle, const std::string& windowName, bool useCache,
                                                  LoadAction<SceneObject> action = {});

    template <class T>
    Routine LoadAndInitUiEntityAsync(std::string bundle, std::string windowName, EntityAction<T> action, bool useCache)
    {
        return LoadUiEntityCoroutine(
            std::move(bundle), std::move(windowName), useCache,
            [action = std::move(action)](const Ref<SceneObject>& source) { InitUiEntity<T>(source, action); });
    }

    template <class T>
    static void InitUiEntity(const Ref<SceneObject>& source, const EntityAction<T>& action)
    {
        if (const Ref<T> entity = Copy<T>(source, nullptr); entity && action)
            action(*entity);
    }

    /// Copies a template of the build's interface folder at once.
    template <class T>
    Ref<T> InitPrefab(const std::string& windowName, const Ref<SceneObject>& parent)
    {
        return Copy<T>(LoadBuiltIn(windowName), parent);
    }

    void SetIsTouchInsideUI(bool status, const Ref<Component>& sender);

    UIEntityCounter<WindowController> windows;
    UIEntityCounter<ViewController> views;
    UIEntityCounter<BarController> bars;
    UIEntityCounter<SheetController> sheets;
    Ref<UIEntityBehavour> selectWindow;
    Ref<UIEntityBehavour> tasksWindow;
    Ref<UIEntityBehavour> letter;

    /// One flag for all loads: the first to end clears it.
    bool isLoadingUiEntity = false;
    bool isTouchInsideUI = false;
    Ref<Component> lastWindowWithTouchInsideUI;

private:
    bool conditionForDestroying() const override { return IsThisImplementationExtra(current); }

    template <class T>
    static Ref<T> Copy(const Ref<SceneObject>& source, const Ref<SceneObject>& parent)
    {
        return source ? engine::Instantiate(source, parent)->template GetComponentInChildren<T>() : nullptr;
    }

    static Ref<SceneObject> LoadBuiltIn(const std::string& windowName);
    Routine LoadUiEntityCoroutine(std::string bundle, std::string windowName, bool useCache, LoadAction<SceneObject> action);
    void FinishLoad(const std::string& windowName, const Ref<SceneObject>& found, const LoadAction<SceneObject>& action);

    void AccountOpen(bool account);
    void AccountClose(bool account);
    void ShowCharacters(bool visible) const;

    static inline Ref<WindowManager> current;
    /// In the order in which they were hidden.
    UIEntityCounter<UIEntityBehavour> hidedEntities;
};

}
