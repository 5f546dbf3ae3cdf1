/*
 * Runs the title menu: it binds the debug switches and the play label, and turns button clicks
 * into actions. The main path is NewGameButton, which loads or creates the game state, counts the
 * session and then hands over to the loading screen for the map or, in an only-match build, for
 * the level picker. The switches write to shared state in NavigationController and DebugMode, so a
 * choice outlasts this object.
 */
#include "boot/title/MainMenuCanvasController.h"

#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/title/RadioButtonMainMenuController.h"
#include "cutscenes/StartMovieController.h"
#include "debug/DebugMode.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

namespace game
{
void MainMenuCanvasController::Describe(Description<MainMenuCanvasController>& d)
{
    using Self = MainMenuCanvasController;
    d.Field("playButton", &Self::playButton);
    d.Field("playTag", &Self::playTag);
    d.Field("radioDownloadAllBundles", &Self::radioDownloadAllBundles);
    d.Field("radioOnlyMatch", &Self::radioOnlyMatch);
    d.Operation("NewGameButton", &Self::NewGameButton);
    d.Operation("IntroButton", &Self::IntroButton);
    d.Operation("LanguageButton", &Self::LanguageButton);
    d.Operation("LogoButton", &Self::LogoButton);
    d.Operation("GameResetButton", &Self::GameResetButton);
    d.Field("facebookButtonSceneObject", &Self::facebookButtonSceneObject);
    d.Field("saveProgressButtonSceneObject", &Self::saveProgressButtonSceneObject);
    d.Field("resolutionButton", &Self::resolutionButton);
    d.Operation("SaveProgressButton", &Self::SaveProgressButton);
    d.Operation("ResolutionButton", &Self::ResolutionButton);
}

void MainMenuCanvasController::OnStart()
{
    if (radioDownloadAllBundles)
    {
        radioDownloadAllBundles->valueChanged.Add(this, [](bool isOn) { DebugMode::downloadAllBundles = isOn; });
        radioDownloadAllBundles->SetIsOn(DebugMode::downloadAllBundles);
    }
    if (radioOnlyMatch)
    {
        radioOnlyMatch->valueChanged.Add(this, [](bool isOn) { NavigationController::isOnlyMatch = isOn; });
        radioOnlyMatch->SetIsOn(NavigationController::onlyMatchBuild());
    }
    // The button is kept for the Windows desktop player alone; elsewhere the reference is cleared
    // along with the object.
    if (resolutionButton && !isWindowsDesktopPlayer())
    {
        engine::Destroy(resolutionButton);
        resolutionButton = nullptr;
    }
    // The subscription covers later changes of language; the direct call after it sets the label
    // for the present one.
    LocaleController::localeChanged.Add(this, [this](Locale, Locale) { UpdateLabels(); });
    UpdateLabels();
}

void MainMenuCanvasController::UpdateLabels()
{
    if (playButton)
        playButton->text = LocaleController::instance().GetLabel(playTag);
}

// False when the object has no Animation, so the buttons that ask it are then not held back.
bool MainMenuCanvasController::isAnimated() const
{
    const auto animation = GetComponent<Animation>();
    return animation && animation->IsPlaying();
}

void MainMenuCanvasController::LaunchAnimation()
{
    if (const auto animation = GetComponent<Animation>())
        animation->Play();
}

// Gives nullptr when the resources hold no intro.
RoutineHandle MainMenuCanvasController::LaunchIntro()
{
    const auto movie = Assets::Pack(Assets::resources)->Load<StartMovieController>("Video/Intro");
    return movie ? Instantiate(movie)->Play() : nullptr;
}

void MainMenuCanvasController::IntroButton()
{
    if (!isAnimated())
        LaunchIntro();
}

void MainMenuCanvasController::NewGameButton()
{
    // A double click must not count two sessions.
    if (isAnimated() || NavigationController::isInSceneChanging)
        return;
    SoundManager::instance()->PlayButtonClick();
    SoundManager::instance()->FadeOutMusic();
    // The game state has to be in place before the scene that uses it starts to load.
    InitDataIfFullBuild();
    LoadTargetScene();
}

void MainMenuCanvasController::InitDataIfFullBuild()
{
    // An only-match build leaves the save, the session count and the launch event alone.
    if (NavigationController::onlyMatchBuild())
        return;
    if (!GameState::Load(LoadType::FromRecAndBackups))
        GameState::NewGame("");

    PlayingData& playing = PlayingData::instance();
    // Sent before AddSession, so the number in the event leaves out the present session: after 4
    // sessions it reports 4, and the count then becomes 5.
    UniversalAnalyticsController::instance().AppLaunch(playing.session(), playing.currentLevel(), playing.lastMission(),
                                                       playing.crystals(), playing.coins(), playing.duration(),
                                                       NavigationController::sound(), NavigationController::music());
    playing.AddSession(1);
    playing.timer.SetStartValue(static_cast<int>(Time::Unscaled()));
}

void MainMenuCanvasController::LoadTargetScene()
{
    // Expects a LoadingController on the same object as the menu.
    const auto loader = GetComponent<LoadingController>();
    loader->SelectSimpleLoadingLocation();
    loader->Loading(LevelType::None, -1, NavigationController::onlyMatchBuild() ? SceneNames::levelPicker : SceneNames::map, "",
                    false, false);
}

void MainMenuCanvasController::LanguageButton()
{
    SoundManager::instance()->PlayButtonClick();
    WindowManager::instance()->LaunchSelectLanguage();
}

void MainMenuCanvasController::LogoButton()
{
    StartCoroutine(DebugMode::TryToSwitch());
}

void MainMenuCanvasController::GameResetButton()
{
    // Read before the reset and set again after it, so that the player keeps the chosen language
    // through the new game.
    const Locale language = LocaleController::instance().locale;
    GameState::DeleteSaveFiles();
    GameState::NewGame("");
    LocaleController::instance().ChangeLanguage(language);
}
}

template class engine::Registered<game::MainMenuCanvasController>;
