#pragma once

#include "board/turn/KindBomb.h"
#include "core/Game.h"

namespace game
{

/// Plays every sound of the game. Callers name what happened, never a clip.
class SoundManager final : public Component
{
public:
    static Ref<SoundManager> instance();
    static bool instantiated();

    bool soundEnabled() const;
    bool musicEnabled() const;
    void SetSound(bool enable);
    void SetMusic(bool enable);
    void SetParametres(bool enable);
    void SetParametresFromSaves();
    /// Applies the two switches again, which also undoes a fade.
    void SetDefaultParametres();

    /// Starts the music that belongs to the current scene.
    void StartMusic();
    void StopMusic();
    void StopSound();
    void FadeOut();
    RoutineHandle FadeOutMusic();

    /// A registered source follows the sound switch.
    void AddAudioSource(const Ref<AudioSource>& extra);
    void RemoveAudioSource(const Ref<AudioSource>& extra);
    void StopLoopSound(const Ref<AudioSource>& target, bool isImmediate);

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
};

} // namespace game
