#pragma once

#include "board/turn/KindBomb.h"
#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

#include <set>

namespace game
{

class AudioObjectController;
class AudioSettings;

/// Plays every sound of the game. Callers name what happened, never a clip.
/// A clip that is asked for again within its repeat window is dropped, so a cascade doesn't stack one sound.
class SoundManager final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    struct Parametres
    {
        static inline bool logError = true;
    };

    static constexpr float timeForSameSounds = 0.3f;
    static constexpr const char* bundle = "sounds";
    static constexpr const char* soundPath = "Sounds/";
    static constexpr const char* uiDirectory = "Sounds/UI/";
    static constexpr const char* match3Directory = "Sounds/Match3/";
    static constexpr const char* locationDirectory = "Sounds/Location/";

    static void Describe(Description<SoundManager>& d);

    /// With `defaultValues` both switches start on; otherwise they come from the save.
    static void Instantiate(bool defaultValues);
    static Ref<SoundManager> instance();
    static bool instantiated() { return static_cast<bool>(_instance); }
    static bool isReady() { return instantiated(); }

    bool soundEnabled() const { return isSoundOn; }
    bool musicEnabled() const { return isMusicOn; }
    void SetSound(bool enable);
    void SetMusic(bool enable);
    void SetParametres(bool enable);
    void SetParametresFromSaves();
    /// Applies the two switches again, which also undoes a fade.
    void SetDefaultParametres();

    /// What is registered follows the sound switch.
    void AddAudioObject(const Ref<AudioObjectController>& object);
    void AddAudioSource(const Ref<AudioSource>& extra);
    void RemoveAudioObject(const Ref<AudioObjectController>& object);
    void RemoveAudioSource(const Ref<AudioSource>& extra);
    void RemoveLastAudioObject();
    void RemoveLastAudioSource();

    /// `kind` is the bundle that is searched before "sounds"; `path` matters only to the sound designer's build.
    /// The routine of a one-shot lasts as long as the clip.
    RoutineHandle PlaySound(const std::string& path, const std::string& kind, const std::string& name);
    RoutineHandle PlaySound(const Ref<AudioSource>& target, const std::string& path, const std::string& kind,
                            const std::string& name);
    void PlayLoopSound(const std::string& path, const std::string& kind, const std::string& name);
    void PlayLoopSound(const Ref<AudioSource>& target, const std::string& path, const std::string& kind, const std::string& name);
    void PlaySound(const AssetRef<AudioClip>& clip);
    /// Plays the source's own clip once.
    void PlaySound(const Ref<AudioSource>& target);
    /// Waits for a running music fade, then rises from the volume at which that left off.
    RoutineHandle PlayMusic(const std::string& path, const std::string& kind, const std::string& name);

    /// Unless `isImmediate`, the loop plays to its end. With a path, only the clip of that name is stopped.
    void StopLoopSound(const Ref<AudioSource>& target, const std::string& path, bool isImmediate);
    void StopLoopSound(const std::string& path, bool isImmediate) { StopLoopSound(source, path, isImmediate); }
    void StopLoopSound(const Ref<AudioSource>& target, bool isImmediate);
    void StopLoopSound(bool isImmediate) { StopLoopSound(source, isImmediate); }
    void PauseSound(const Ref<AudioSource>& target);
    void UnPauseSound(const Ref<AudioSource>& target);
    void PauseSound() { PauseSound(source); }
    void PauseMusic() { PauseSound(music); }
    void UnPauseMusic() { UnPauseSound(music); }
    void StopMusic();
    void StopSound();
    bool soundPlay() const;
    AssetRef<AudioClip> GetPlayingSoundAudioClip() const;

    /// Starts the music that belongs to the current scene.
    void StartMusic();
    void PlayMusicMatch3();
    void PlayMusicLocation();

    // Fades change only volumes. A music fade waits for the one before it.
    void FadeIn();
    RoutineHandle FadeInMusic();
    void FadeInSound();
    void FadeInAudioObjects();
    void FadeOut();
    RoutineHandle FadeOutMusic();
    void FadeOutSound();
    void FadeOutAudioObjects();
    RoutineHandle FadeInAnySource(const Ref<AudioSource>& target);
    RoutineHandle FadeOutAnySource(const Ref<AudioSource>& target);

    /// Looks for a sound designer's file of that name in the data folder and in the subfolders of its "Sounds".
    static AssetRef<AudioClip> TryLoadClip(const std::string& clipName);
    void DebugAddCurrentPlayingSounds(const std::vector<std::string>& names);
    void DebugRemoveCurrentPlayingSounds(const std::vector<std::string>& names);
    /// What follows the last slash or backslash.
    static std::string ClipNameOf(const std::string& path);

    // In a level.
    void PlayClickGem();
    void PlayClickChain();
    void PlayClickBox();
    void PlayClickDirt();
    void PlayClickPotion();
    void PlayClickIce();
    void PlayClickBook();
    void PlayClickBottle();
    void PlayClickCauldron();
    void PlayClickGoo();
    void PlayClickPhoenix();
    void PlayClickPot();
    void PlayClickStone();
    /// Also a gem snapped up by a predatory flower.
    void PlayClickFlower();
    void PlayClickJelly();
    void PlayClickFogBottle();
    void PlayCollectTargets();
    void PlayCollectEmerland();
    void PlayCollectStar();
    void PlayCollectBook();
    void PlayCollectCoin();
    void PlayCollectCoinAppear();
    void PlayCollectDone();
    void PlayCollectPhoenix();
    void PlayCollectPotion();
    void PlayBombSpend();
    void PlayBombExplode(KindBomb type);
    void PlayDragonflyCross();
    void PlayAmuletCharging(const Ref<AudioSource>& target, bool loop);
    void PlayMatchSuccess();
    void PlayMatchBomb();
    void PlayMatchComboBomb();
    void PlayLukeCrack();
    void PlayCrackChain();
    void PlayCrackGrass();
    void PlayCrackBox();
    void PlayCrackSurpriseBox();
    void PlayCrackDirt();
    void PlayCrackBarrier();
    void PlayCrackGoo();
    void PlayCrackBottle();
    void PlayCrackIce();
    void PlayCrackPhoenix();
    void PlayCrackPot();
    void PlayCrackStone();
    void PlayCrackCandle();
    void PlayCrackJelly();
    void PlayCrackFogBottle();
    void PlayMortarHit();
    void PlayMortarShake(const Ref<AudioSource>& target, bool loop);
    void PlayFogAppear();
    void PlayGemDrop();
    void PlayGemChange();
    void PlayGooFlow();
    void PlayPotionPlop();
    void PlayLukeOpenClose();
    void PlayPhoenixBirth();
    void PlayFeatherFly();
    void PlayFeatherLanding();
    void PlayPotionTargetDone();
    void PlayFinishLevelCrystalAppear();
    void PlayFinishLevelAfterWinLoop();
    void PlayFinishLevelTap();
    void PlayLevelStart();
    void PlayLevelSuccess();
    void PlayLevelFailed();
    void PlayBoardFadeout();
    void PlayBoardFadein();
    void PlayBoardShuffle();
    void PlayHeroMatchAppearDisappear();
    void PlayHeroMatchCast();
    void PlayHeroMatchClap(int count);

    // On the map and in the story.
    RoutineHandle PlayLaunch();
    RoutineHandle PlayMusicTitle();
    void PlayCharacterStep(const Ref<AudioSource>& target);
    void PlayCharacterClap(const Ref<AudioSource>& target);
    void PlayHeroCast(const Ref<AudioSource>& target);
    void PlayHeroCastLong(const Ref<AudioSource>& target);
    void PlayHeroGetObject(const Ref<AudioSource>& target);
    void PlayOHeroGetObject();
    void PlayHeroTalkJoke(const Ref<AudioSource>& target);
    void PlayHeroTalkSad(const Ref<AudioSource>& target);
    void PlayDialogLetterType();
    void PlayDialogCharacterChange();
    void PlayDialogPopup();
    void PlayFogDispel();
    void PlayMapClickClosedPart();
    void PlayMapClickObject();
    void PlayMapLongTapLoaded();
    void PlayObjectBroomSweep();
    void PlayObjectCarpetLay();
    void PlayObjectFirework();
    void PlayObjectGrassCut();
    void PlayObjectHammerKnock(const Ref<AudioSource>& target);
    void PlayObjectMagic();
    void PlayObjectMetalScratch();
    void PlayObjectStatueBreak();
    void PlayObjectTreeGrow();
    void PlayObjectWoodenCrack();
    void PlayAssistantFly(const Ref<AudioSource>& target);
    void PlayUiDayFinish();
    void PlayUiProgressbarComplete();
    void PlayUiProgressbarGrow();
    void PlayUiTaskComplete();
    void PlayUiTaskDisappear();
    void PlayUiTaskAppear();

    // The interface.
    void PlayUiDayFirework();
    void PlayButtonClick();
    void PlayCoinFinish();
    void PlayCoinRefill();
    void PlayCoinWithdraw();
    void PlayCrystalCollect();
    void PlayCrystalLaunch();
    void PlayLifeGet();
    void PlayTrainingInfoShow();
    void PlayWindowOpenClose();
    void PlayWindowSelectOpen();
    void PlayWindowSelectSelect();
    void PlayUIClick();
    void PlaySafeAppear();
    void PlaySafeCheckpoint();
    void PlaySafeCollectCoins();

    /// Shared by the effects.
    Ref<AudioSource> source;
    Ref<AudioSource> music;
    float fadeTime = 1.0f;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    bool isSoundManagerBuild = false;
    /// Both are kept only for the sound designer's overlay.
    std::vector<std::string> currentPlayingDebug;
    std::vector<std::string> debugActiveSounds;

private:
    struct Request
    {
        Ref<AudioSource> target;
        std::string path;
        std::string kind;
        std::string name;
        bool loop = false;
        bool isMusic = false;
    };

    bool conditionForDestroying() const override { return IsThisImplementationExtra(_instance); }
    void Init(bool defaultValues);

    RoutineHandle StartEffect(Request request);
    Routine LoadAndPlay(Request request);
    Routine FadeInAndPlay(Request request);
    Routine PlayClip(Ref<AudioSource> target, AssetRef<AudioClip> clip, bool loop);
    Routine ReleaseName(std::string name);
    Routine ListWhilePlaying(AssetRef<AudioClip> clip);
    float RepeatWindow(const std::string& name);

    RoutineHandle FadeMusicTo(float volume);
    Routine FadeAfter(RoutineHandle previous, float volume);
    void FadeEffects(const Ref<AudioSource>& target, std::optional<float> start, float volume);

    void PlayOnBoard(const std::string& name, const std::string& kind = bundle);
    void PlayOnBoard(const Ref<AudioSource>& target, const std::string& name, const std::string& kind, bool loop);
    RoutineHandle PlayOnMap(const std::string& name);
    RoutineHandle PlayOnMap(const Ref<AudioSource>& target, const std::string& name);
    void PlayInInterface(const std::string& name, const std::string& kind = bundle);

    static inline Ref<SoundManager> _instance;

    std::vector<Ref<AudioObjectController>> audioObjects;
    std::vector<Ref<AudioSource>> audioSources;
    AssetRef<AudioSettings> settings;
    /// The clips that are inside their repeat window.
    std::set<std::string> currentPlayingSounds;
    bool isSoundOn = true;
    bool isMusicOn = true;
    RoutineHandle musicFadeCoroutine;
    std::vector<RoutineHandle> effectFades;
};

} // namespace game
