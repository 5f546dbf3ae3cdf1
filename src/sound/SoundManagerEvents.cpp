/*
 * Turns game events into sounds. A Play method chooses a clip name, and on the board often a
 * bundle too, then hands them to PlayOnBoard, PlayOnMap or PlayInInterface, which put a directory
 * in front of the name and start the sound. Two tracks go to PlayMusic instead. The few names that
 * vary are worked out during the call from the combo counter, a clap count, a bomb kind or a
 * random number. Describe exposes the fields and many of the argument-free methods by string.
 */
#include "board/turn/TurnController.h"
#include "boot/bundles/Bundles.h"
#include "debug/DebugMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
using MechanicBundles = Bundles::Match3::Mechanics;

// Top of the numbered match_combo_ names. PlayMatchSuccess clamps to it, so a combo of 9 asks for
// match_combo_6. Raising it needs a clip for each new number.
constexpr int highestComboSound = 6;
// Names run from hero_clap_1 to hero_clap_3. PlayHeroMatchClap wraps around at this number, so a
// larger value must come with more clips.
constexpr int clapSounds = 3;
// Step names are numbered from 1. PlayCharacterStep passes 1 and stepSounds + 1, here 1 and 5, as
// the limits of its random pick.
constexpr int stepSounds = 4;
}

// The operations listed take no arguments and return nothing. Methods of another shape are left
// out, such as PlayBombExplode, which needs a KindBomb, or PlayLaunch, which returns a handle. A
// new sound that has to be reachable by name needs its own entry here besides its definition
// below.
void SoundManager::Describe(Description<SoundManager>& d)
{
    // The shared source: PlayOnBoard and PlayOnMap fall back on it when the caller gives no target
    // of its own.
    d.Field("source", &SoundManager::source);
    d.Field("music", &SoundManager::music);
    d.Field("fadeTime", &SoundManager::fadeTime);
    // The string and the member pointer are independent. Renaming a method forces a change to the
    // pointer, but the compiler won't notice a string that no longer agrees with what refers to
    // it.
    d.Operation("PlayClickGem", &SoundManager::PlayClickGem);
    d.Operation("PlayClickChain", &SoundManager::PlayClickChain);
    d.Operation("PlayClickBox", &SoundManager::PlayClickBox);
    d.Operation("PlayClickDirt", &SoundManager::PlayClickDirt);
    d.Operation("PlayClickPotion", &SoundManager::PlayClickPotion);
    d.Operation("PlayClickIce", &SoundManager::PlayClickIce);
    d.Operation("PlayClickBook", &SoundManager::PlayClickBook);
    d.Operation("PlayClickBottle", &SoundManager::PlayClickBottle);
    d.Operation("PlayClickCauldron", &SoundManager::PlayClickCauldron);
    d.Operation("PlayClickGoo", &SoundManager::PlayClickGoo);
    d.Operation("PlayClickPhoenix", &SoundManager::PlayClickPhoenix);
    d.Operation("PlayClickPot", &SoundManager::PlayClickPot);
    d.Operation("PlayClickStone", &SoundManager::PlayClickStone);
    d.Operation("PlayClickFlower", &SoundManager::PlayClickFlower);
    d.Operation("PlayClickJelly", &SoundManager::PlayClickJelly);
    d.Operation("PlayClickFogBottle", &SoundManager::PlayClickFogBottle);
    d.Operation("PlayCollectTargets", &SoundManager::PlayCollectTargets);
    d.Operation("PlayCollectEmerland", &SoundManager::PlayCollectEmerland);
    d.Operation("PlayCollectStar", &SoundManager::PlayCollectStar);
    d.Operation("PlayCollectBook", &SoundManager::PlayCollectBook);
    d.Operation("PlayCollectCoin", &SoundManager::PlayCollectCoin);
    d.Operation("PlayCollectCoinAppear", &SoundManager::PlayCollectCoinAppear);
    d.Operation("PlayCollectDone", &SoundManager::PlayCollectDone);
    d.Operation("PlayCollectPhoenix", &SoundManager::PlayCollectPhoenix);
    d.Operation("PlayCollectPotion", &SoundManager::PlayCollectPotion);
    d.Operation("PlayBombSpend", &SoundManager::PlayBombSpend);
    d.Operation("PlayDragonflyCross", &SoundManager::PlayDragonflyCross);
    d.Operation("PlayMatchSuccess", &SoundManager::PlayMatchSuccess);
    d.Operation("PlayMatchBomb", &SoundManager::PlayMatchBomb);
    d.Operation("PlayMatchComboBomb", &SoundManager::PlayMatchComboBomb);
    d.Operation("PlayLukeCrack", &SoundManager::PlayLukeCrack);
    d.Operation("PlayCrackChain", &SoundManager::PlayCrackChain);
    d.Operation("PlayCrackGrass", &SoundManager::PlayCrackGrass);
    d.Operation("PlayCrackBox", &SoundManager::PlayCrackBox);
    d.Operation("PlayCrackSurpriseBox", &SoundManager::PlayCrackSurpriseBox);
    d.Operation("PlayCrackDirt", &SoundManager::PlayCrackDirt);
    d.Operation("PlayCrackBarrier", &SoundManager::PlayCrackBarrier);
    d.Operation("PlayCrackGoo", &SoundManager::PlayCrackGoo);
    d.Operation("PlayCrackBottle", &SoundManager::PlayCrackBottle);
    d.Operation("PlayCrackIce", &SoundManager::PlayCrackIce);
    d.Operation("PlayCrackPhoenix", &SoundManager::PlayCrackPhoenix);
    d.Operation("PlayCrackPot", &SoundManager::PlayCrackPot);
    d.Operation("PlayCrackStone", &SoundManager::PlayCrackStone);
    d.Operation("PlayCrackCandle", &SoundManager::PlayCrackCandle);
    d.Operation("PlayCrackJelly", &SoundManager::PlayCrackJelly);
    d.Operation("PlayCrackFogBottle", &SoundManager::PlayCrackFogBottle);
    d.Operation("PlayMortarHit", &SoundManager::PlayMortarHit);
    d.Operation("PlayFogAppear", &SoundManager::PlayFogAppear);
    d.Operation("PlayGemDrop", &SoundManager::PlayGemDrop);
    d.Operation("PlayGemChange", &SoundManager::PlayGemChange);
    d.Operation("PlayGooFlow", &SoundManager::PlayGooFlow);
    d.Operation("PlayPotionPlop", &SoundManager::PlayPotionPlop);
    d.Operation("PlayLukeOpenClose", &SoundManager::PlayLukeOpenClose);
    d.Operation("PlayPhoenixBirth", &SoundManager::PlayPhoenixBirth);
    d.Operation("PlayFeatherFly", &SoundManager::PlayFeatherFly);
    d.Operation("PlayFeatherLanding", &SoundManager::PlayFeatherLanding);
    d.Operation("PlayPotionTargetDone", &SoundManager::PlayPotionTargetDone);
    d.Operation("PlayFinishLevelCrystalAppear", &SoundManager::PlayFinishLevelCrystalAppear);
    d.Operation("PlayFinishLevelAfterWinLoop", &SoundManager::PlayFinishLevelAfterWinLoop);
    d.Operation("PlayFinishLevelTap", &SoundManager::PlayFinishLevelTap);
    d.Operation("PlayLevelStart", &SoundManager::PlayLevelStart);
    d.Operation("PlayLevelSuccess", &SoundManager::PlayLevelSuccess);
    d.Operation("PlayLevelFailed", &SoundManager::PlayLevelFailed);
    d.Operation("PlayBoardFadeout", &SoundManager::PlayBoardFadeout);
    d.Operation("PlayBoardFadein", &SoundManager::PlayBoardFadein);
    d.Operation("PlayBoardShuffle", &SoundManager::PlayBoardShuffle);
    d.Operation("PlayHeroMatchAppearDisappear", &SoundManager::PlayHeroMatchAppearDisappear);
    d.Operation("PlayHeroMatchCast", &SoundManager::PlayHeroMatchCast);
    // The variant without a target is the one listed, because PlayHeroGetObject takes an
    // AudioSource and so doesn't have the shape of the other operations.
    d.Operation("PlayOHeroGetObject", &SoundManager::PlayOHeroGetObject);
    d.Operation("PlayDialogLetterType", &SoundManager::PlayDialogLetterType);
    d.Operation("PlayDialogCharacterChange", &SoundManager::PlayDialogCharacterChange);
    d.Operation("PlayDialogPopup", &SoundManager::PlayDialogPopup);
    d.Operation("PlayFogDispel", &SoundManager::PlayFogDispel);
    d.Operation("PlayMapClickClosedPart", &SoundManager::PlayMapClickClosedPart);
    d.Operation("PlayMapClickObject", &SoundManager::PlayMapClickObject);
    d.Operation("PlayMapLongTapLoaded", &SoundManager::PlayMapLongTapLoaded);
    d.Operation("PlayObjectBroomSweep", &SoundManager::PlayObjectBroomSweep);
    d.Operation("PlayObjectCarpetLay", &SoundManager::PlayObjectCarpetLay);
    d.Operation("PlayObjectFirework", &SoundManager::PlayObjectFirework);
    d.Operation("PlayObjectGrassCut", &SoundManager::PlayObjectGrassCut);
    d.Operation("PlayObjectMagic", &SoundManager::PlayObjectMagic);
    d.Operation("PlayObjectMetalScratch", &SoundManager::PlayObjectMetalScratch);
    d.Operation("PlayObjectStatueBreak", &SoundManager::PlayObjectStatueBreak);
    d.Operation("PlayObjectTreeGrow", &SoundManager::PlayObjectTreeGrow);
    d.Operation("PlayObjectWoodenCrack", &SoundManager::PlayObjectWoodenCrack);
    d.Operation("PlayUiDayFinish", &SoundManager::PlayUiDayFinish);
    d.Operation("PlayUiProgressbarComplete", &SoundManager::PlayUiProgressbarComplete);
    d.Operation("PlayUiProgressbarGrow", &SoundManager::PlayUiProgressbarGrow);
    d.Operation("PlayUiTaskComplete", &SoundManager::PlayUiTaskComplete);
    d.Operation("PlayUiTaskDisappear", &SoundManager::PlayUiTaskDisappear);
    d.Operation("PlayUiTaskAppear", &SoundManager::PlayUiTaskAppear);
    d.Operation("PlayUiDayFirework", &SoundManager::PlayUiDayFirework);
    d.Operation("PlayButtonClick", &SoundManager::PlayButtonClick);
    d.Operation("PlayCoinFinish", &SoundManager::PlayCoinFinish);
    d.Operation("PlayCoinRefill", &SoundManager::PlayCoinRefill);
    d.Operation("PlayCoinWithdraw", &SoundManager::PlayCoinWithdraw);
    d.Operation("PlayCrystalCollect", &SoundManager::PlayCrystalCollect);
    d.Operation("PlayCrystalLaunch", &SoundManager::PlayCrystalLaunch);
    d.Operation("PlayLifeGet", &SoundManager::PlayLifeGet);
    d.Operation("PlayTrainingInfoShow", &SoundManager::PlayTrainingInfoShow);
    d.Operation("PlayWindowOpenClose", &SoundManager::PlayWindowOpenClose);
    d.Operation("PlayWindowSelectOpen", &SoundManager::PlayWindowSelectOpen);
    d.Operation("PlayWindowSelectSelect", &SoundManager::PlayWindowSelectSelect);
    d.Operation("PlayUIClick", &SoundManager::PlayUIClick);
    d.Operation("PlaySafeAppear", &SoundManager::PlaySafeAppear);
    d.Operation("PlaySafeCheckpoint", &SoundManager::PlaySafeCheckpoint);
    d.Operation("PlaySafeCollectCoins", &SoundManager::PlaySafeCollectCoins);
}

// Short form for one-off board sounds: the shared source, and no looping. Callers that need a loop
// or their own source use the longer overload.
void SoundManager::PlayOnBoard(const std::string& name, const std::string& kind)
{
    PlayOnBoard(source, name, kind, false);
}

// The name serves twice, as the end of the clip's path and as the effect's own name. For
// PlayClickGem the path is match3Directory followed by click_gem, the kind is the gems bundle and
// the name is click_gem.
void SoundManager::PlayOnBoard(const Ref<AudioSource>& target, const std::string& name, const std::string& kind, bool loop)
{
    // The values are matched by position. Since kind and name have the same type, swapping them
    // could compile without complaint and mix up bundle and name.
    StartEffect({target, match3Directory + name, kind, name, loop});
}

// Passes on the handle of the longer overload, so that a caller such as PlayLaunch can return it
// in turn. Most methods below drop it and let the sound run by itself.
RoutineHandle SoundManager::PlayOnMap(const std::string& name)
{
    return PlayOnMap(source, name);
}

// Unlike PlayOnBoard this takes no bundle from the caller: map sounds share the member bundle, and
// the clip's path starts with locationDirectory. A map sound from another bundle has to call
// PlaySound directly.
RoutineHandle SoundManager::PlayOnMap(const Ref<AudioSource>& target, const std::string& name)
{
    return PlaySound(target, locationDirectory + name, bundle, name);
}

// Gives PlaySound no target, so the choice of source is left to that overload. The path starts
// with uiDirectory, and the handle isn't passed on.
void SoundManager::PlayInInterface(const std::string& name, const std::string& kind)
{
    PlaySound(uiDirectory + name, kind, name);
}

// The pattern of the board methods: a fixed clip name plus the bundle of the mechanic it belongs
// to. Name and bundle must be changed together if a clip moves.
void SoundManager::PlayClickGem()
{
    PlayOnBoard("click_gem", Bundles::Match3::gems());
}

void SoundManager::PlayClickChain()
{
    PlayOnBoard("click_chain", MechanicBundles::chain());
}

void SoundManager::PlayClickBox()
{
    PlayOnBoard("click_box", MechanicBundles::box());
}

void SoundManager::PlayClickDirt()
{
    PlayOnBoard("click_dirt", MechanicBundles::dirt());
}

void SoundManager::PlayClickPotion()
{
    PlayOnBoard("click_potion", MechanicBundles::potion());
}

void SoundManager::PlayClickIce()
{
    PlayOnBoard("click_ice", MechanicBundles::ice());
}

void SoundManager::PlayClickBook()
{
    PlayOnBoard("click_book", MechanicBundles::book());
}

// The bottle has its own clip name but shares the goo bundle, as does PlayCrackBottle.
void SoundManager::PlayClickBottle()
{
    PlayOnBoard("click_bottle", MechanicBundles::goo());
}

// Asks for exactly the same clip and bundle as PlayClickGoo, so replacing the click_goo clip
// changes the sound of both.
void SoundManager::PlayClickCauldron()
{
    PlayOnBoard("click_goo", MechanicBundles::goo());
}

void SoundManager::PlayClickGoo()
{
    PlayOnBoard("click_goo", MechanicBundles::goo());
}

void SoundManager::PlayClickPhoenix()
{
    PlayOnBoard("click_phoenix", MechanicBundles::phoenix_egg());
}

// Uses the clip name of PlayClickGem with the pot bundle. The path is therefore the same for both
// methods, and the bundle is what differs.
void SoundManager::PlayClickPot()
{
    PlayOnBoard("click_gem", MechanicBundles::pot());
}

void SoundManager::PlayClickStone()
{
    PlayOnBoard("click_stone", MechanicBundles::stone());
}

void SoundManager::PlayClickFlower()
{
    PlayOnBoard("click_flower", MechanicBundles::predatory_flower());
}

void SoundManager::PlayClickJelly()
{
    PlayOnBoard("click_jelly", MechanicBundles::jelly());
}

void SoundManager::PlayClickFogBottle()
{
    PlayOnBoard("click_fog_bottle", MechanicBundles::fog());
}

// No bundle is given here, so the helper's default applies. The other board calls with just a
// name, such as PlayLevelStart and PlayBoardShuffle, work the same way.
void SoundManager::PlayCollectTargets()
{
    PlayOnBoard("collect_target");
}

// Requested from the dirt bundle, with the other dirt sounds, and not from a bundle of its own.
void SoundManager::PlayCollectEmerland()
{
    PlayOnBoard("collect_emerland", MechanicBundles::dirt());
}

// Comes from the jelly bundle, so this sound depends on the same bundle as PlayClickJelly and
// PlayCrackJelly.
void SoundManager::PlayCollectStar()
{
    PlayOnBoard("collect_star", MechanicBundles::jelly());
}

void SoundManager::PlayCollectBook()
{
    PlayOnBoard("collect_book", MechanicBundles::book());
}

void SoundManager::PlayCollectCoin()
{
    PlayOnBoard("collect_coin");
}

void SoundManager::PlayCollectCoinAppear()
{
    PlayOnBoard("collect_coin_appear");
}

void SoundManager::PlayCollectDone()
{
    PlayOnBoard("collect_done");
}

void SoundManager::PlayCollectPhoenix()
{
    PlayOnBoard("collect_phoenix", MechanicBundles::phoenix_egg());
}

void SoundManager::PlayCollectPotion()
{
    PlayOnBoard("collect_potion", MechanicBundles::potion());
}

void SoundManager::PlayBombSpend()
{
    PlayOnBoard("bomb_spend", Bundles::Match3::bombs());
}

// Three kinds have their own explosion, and the clip name is the one thing that differs between
// the branches: the bundle is the same throughout.
void SoundManager::PlayBombExplode(KindBomb type)
{
    switch (type)
    {
    case KindBomb::Wrapped:
        return PlayOnBoard("bomb_wrapped_explode", Bundles::Match3::bombs());
    case KindBomb::Colour:
        return PlayOnBoard("bomb_colour_explode", Bundles::Match3::bombs());
    case KindBomb::Dragonfly:
        return PlayOnBoard("bomb_dragonfly_explode", Bundles::Match3::bombs());
    // Catches each kind not named above. A value added to KindBomb later will play the stripped
    // explosion without a compiler warning, until it gets a case of its own.
    default:
        return PlayOnBoard("bomb_stripped_explode", Bundles::Match3::bombs());
    }
}

void SoundManager::PlayDragonflyCross()
{
    PlayOnBoard("bomb_dragonfly_crossed", Bundles::Match3::bombs());
}

// Plays on the source the caller supplies, not on the shared one, and lets the caller choose
// looping. The clip is named after the colour bomb, so look for bomb_colour_charge when replacing
// it.
void SoundManager::PlayAmuletCharging(const Ref<AudioSource>& target, bool loop)
{
    PlayOnBoard(target, "bomb_colour_charge", Bundles::Match3::bombs(), loop);
}

// The clip follows the length of the combo: a combometer of 3 gives match_combo_3, while 6, 7 and
// 20 all give match_combo_6.
void SoundManager::PlayMatchSuccess()
{
    const auto& level = SceneController::instance();
    // Both pointers are tested, left to right, before GetCombometer is called. Without a running
    // level or its turn controller the combo counts as 0 and match_combo_0 is requested, so the
    // method can also be called outside a level.
    const int combo = level && level->turnController ? level->turnController->GetCombometer() : 0;
    PlayOnBoard(fmt::format("match_combo_{}", std::min(combo, highestComboSound)), Bundles::Match3::gems());
}

void SoundManager::PlayMatchBomb()
{
    PlayOnBoard("match_bomb", Bundles::Match3::bombs());
}

void SoundManager::PlayMatchComboBomb()
{
    PlayOnBoard("bomb_combo", Bundles::Match3::bombs());
}

// Grouped with the potion sounds, as is PlayLukeOpenClose, so both need the potion bundle.
void SoundManager::PlayLukeCrack()
{
    PlayOnBoard("crack_luke", MechanicBundles::potion());
}

void SoundManager::PlayCrackChain()
{
    PlayOnBoard("crack_chain", MechanicBundles::chain());
}

void SoundManager::PlayCrackGrass()
{
    PlayOnBoard("crack_grass", MechanicBundles::grass());
}

void SoundManager::PlayCrackBox()
{
    PlayOnBoard("crack_box", MechanicBundles::box());
}

void SoundManager::PlayCrackSurpriseBox()
{
    PlayOnBoard("crack_surprise_box", MechanicBundles::surprise_box());
}

void SoundManager::PlayCrackDirt()
{
    PlayOnBoard("crack_dirt", MechanicBundles::dirt());
}

void SoundManager::PlayCrackBarrier()
{
    PlayOnBoard("crack_barrier", MechanicBundles::barrier());
}

void SoundManager::PlayCrackGoo()
{
    PlayOnBoard("crack_goo", MechanicBundles::goo());
}

void SoundManager::PlayCrackBottle()
{
    PlayOnBoard("crack_bottle", MechanicBundles::goo());
}

void SoundManager::PlayCrackIce()
{
    PlayOnBoard("crack_ice", MechanicBundles::ice());
}

void SoundManager::PlayCrackPhoenix()
{
    PlayOnBoard("crack_phoenix", MechanicBundles::phoenix_egg());
}

void SoundManager::PlayCrackPot()
{
    PlayOnBoard("crack_pot", MechanicBundles::pot());
}

void SoundManager::PlayCrackStone()
{
    PlayOnBoard("crack_stone", MechanicBundles::stone());
}

void SoundManager::PlayCrackCandle()
{
    // The puff that blows a candle out is the one of its tap.
    PlayOnBoard("click_candle", MechanicBundles::candle());
}

void SoundManager::PlayCrackJelly()
{
    PlayOnBoard("crack_jelly", MechanicBundles::jelly());
}

void SoundManager::PlayCrackFogBottle()
{
    PlayOnBoard("crack_fog_bottle", MechanicBundles::fog());
}

void SoundManager::PlayMortarHit()
{
    PlayOnBoard("mortar_hit", Bundles::Match3::Boosters::mortar());
}

// The counterpart of PlayAmuletCharging for the mortar: the caller's own source and a loop flag
// passed straight through. PlayMortarHit uses the same bundle, but the shared source and no loop.
void SoundManager::PlayMortarShake(const Ref<AudioSource>& target, bool loop)
{
    PlayOnBoard(target, "mortar_shake", Bundles::Match3::Boosters::mortar(), loop);
}

void SoundManager::PlayFogAppear()
{
    PlayOnBoard("appear_fog", MechanicBundles::fog());
}

void SoundManager::PlayGemDrop()
{
    PlayOnBoard("other_gem_drop", Bundles::Match3::gems());
}

void SoundManager::PlayGemChange()
{
    PlayOnBoard("other_gem_change", Bundles::Match3::gems());
}

void SoundManager::PlayGooFlow()
{
    PlayOnBoard("other_goo_flow", MechanicBundles::goo());
}

void SoundManager::PlayPotionPlop()
{
    PlayOnBoard("other_potion_plop", MechanicBundles::potion());
}

// One clip serves both opening and closing, so the caller need not say which of the two is
// happening.
void SoundManager::PlayLukeOpenClose()
{
    PlayOnBoard("other_luke_open_close", MechanicBundles::potion());
}

void SoundManager::PlayPhoenixBirth()
{
    PlayOnBoard("other_phoenix_birth", MechanicBundles::phoenix_egg());
}

// The feather sounds belong to the phoenix_egg bundle, together with those of the egg's click,
// crack and birth.
void SoundManager::PlayFeatherFly()
{
    PlayOnBoard("other_feather_fly", MechanicBundles::phoenix_egg());
}

void SoundManager::PlayFeatherLanding()
{
    PlayOnBoard("other_feather_landing", MechanicBundles::phoenix_egg());
}

void SoundManager::PlayPotionTargetDone()
{
    PlayOnBoard("other_potion_target_done", MechanicBundles::potion());
}

void SoundManager::PlayFinishLevelCrystalAppear()
{
    PlayOnBoard("finish_level_crystal_appear");
}

// Goes through PlayMusic and not through the effect helpers, though the clip lies under
// match3Directory like the board effects. The result of PlayMusic is dropped here, whereas
// PlayMusicTitle returns it.
void SoundManager::PlayFinishLevelAfterWinLoop()
{
    // Kept in a variable because the path and the name argument must agree.
    const std::string name = "after_win_music";
    PlayMusic(match3Directory + name, bundle, name);
}

void SoundManager::PlayFinishLevelTap()
{
    PlayOnBoard("finish_level_tap");
}

void SoundManager::PlayLevelStart()
{
    PlayOnBoard("level_start");
}

void SoundManager::PlayLevelSuccess()
{
    PlayOnBoard("level_success");
}

void SoundManager::PlayLevelFailed()
{
    PlayOnBoard("level_failed");
}

void SoundManager::PlayBoardFadeout()
{
    PlayOnBoard("board_fadeout");
}

void SoundManager::PlayBoardFadein()
{
    PlayOnBoard("board_fadein");
}

void SoundManager::PlayBoardShuffle()
{
    PlayOnBoard("board_shuffle");
}

// The same clip marks the hero's arrival and departure, so a change to it is heard at both
// moments.
void SoundManager::PlayHeroMatchAppearDisappear()
{
    PlayOnBoard("hero_appear_disappear", Bundles::Match3::hero_bombs());
}

void SoundManager::PlayHeroMatchCast()
{
    PlayOnBoard("hero_cast", Bundles::Match3::hero_bombs());
}

// Cycles through the claps as count grows: 1, 2, 3 give hero_clap_1 to hero_clap_3, and 4 starts
// again at hero_clap_1.
void SoundManager::PlayHeroMatchClap(int count)
{
    // The count is made zero-based for the remainder and one-based again for the name. Raising it
    // to at least 1 first matters because C++ keeps the sign of a remainder: a count of 0 would
    // otherwise give hero_clap_0, and -1 would give hero_clap_-1. Both now give hero_clap_1.
    PlayOnBoard(fmt::format("hero_clap_{}", (std::max(count, 1) - 1) % clapSounds + 1), Bundles::Match3::hero_bombs());
}

// Despite the clip's name this is started as a map sound on the shared source, not through
// PlayMusic. The handle goes back to the caller.
RoutineHandle SoundManager::PlayLaunch()
{
    return PlayOnMap("music_launch_app");
}

// Music taken from locationDirectory with the member bundle. The caller receives the handle that
// PlayMusic yields.
RoutineHandle SoundManager::PlayMusicTitle()
{
    const std::string name = "title_music";
    return PlayMusic(locationDirectory + name, bundle, name);
}

// Draws a new number at each call, so successive steps vary, and the same clip can come up twice
// in a row.
void SoundManager::PlayCharacterStep(const Ref<AudioSource>& target)
{
    PlayOnMap(target, fmt::format("character_step_{}", Random::Looks().Range(1, stepSounds + 1)));
}

void SoundManager::PlayCharacterClap(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "character_clap");
}

// Shares its clip name with PlayHeroMatchCast, but this one is resolved under locationDirectory
// with the member bundle, the other under match3Directory with the hero_bombs bundle. Replacing
// one clip doesn't stand in for the other.
void SoundManager::PlayHeroCast(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "hero_cast");
}

void SoundManager::PlayHeroCastLong(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "hero_cast_long");
}

void SoundManager::PlayHeroGetObject(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "hero_get_object");
}

// Plays the clip of PlayHeroGetObject on the shared source, for callers that have no source to
// hand over.
void SoundManager::PlayOHeroGetObject()
{
    PlayOnMap("hero_get_object");
}

void SoundManager::PlayHeroTalkJoke(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "hero_talk_joke");
}

void SoundManager::PlayHeroTalkSad(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "hero_talk_sad");
}

void SoundManager::PlayDialogLetterType()
{
    PlayOnMap("dialog_letter_type");
}

void SoundManager::PlayDialogCharacterChange()
{
    PlayOnMap("dialog_character_change");
}

void SoundManager::PlayDialogPopup()
{
    PlayOnMap("dialog_popup");
}

void SoundManager::PlayFogDispel()
{
    PlayOnMap("fog_dispel");
}

void SoundManager::PlayMapClickClosedPart()
{
    PlayOnMap("map_click_closed_part");
}

void SoundManager::PlayMapClickObject()
{
    PlayOnMap("map_click_object");
}

void SoundManager::PlayMapLongTapLoaded()
{
    PlayOnMap("map_long_tap_loaded");
}

void SoundManager::PlayObjectBroomSweep()
{
    PlayOnMap("object_broom_sweep");
}

void SoundManager::PlayObjectCarpetLay()
{
    PlayOnMap("object_carpet_lay");
}

void SoundManager::PlayObjectFirework()
{
    PlayOnMap("object_firework");
}

void SoundManager::PlayObjectGrassCut()
{
    PlayOnMap("object_grass_cut");
}

void SoundManager::PlayObjectHammerKnock(const Ref<AudioSource>& target)
{
    PlayOnMap(target, "object_hammer_knock");
}

void SoundManager::PlayObjectMagic()
{
    PlayOnMap("object_magic");
}

void SoundManager::PlayObjectMetalScratch()
{
    PlayOnMap("object_metal_scratch");
}

void SoundManager::PlayObjectStatueBreak()
{
    PlayOnMap("object_statue_break");
}

void SoundManager::PlayObjectTreeGrow()
{
    PlayOnMap("object_tree_grow");
}

void SoundManager::PlayObjectWoodenCrack()
{
    PlayOnMap("object_wooden_crack");
}

// Silent unless one of the two conditions holds. The caller isn't told, so it must not count on a
// sound having started.
void SoundManager::PlayAssistantFly(const Ref<AudioSource>& target)
{
    if (isSoundManagerBuild || DebugMode::enabled())
        PlayOnMap(target, "assistant_fly");
}

// This and the other PlayUi methods that call PlayOnMap find their clips under locationDirectory,
// not uiDirectory, whatever their names suggest.
void SoundManager::PlayUiDayFinish()
{
    PlayOnMap("ui_day_finish");
}

void SoundManager::PlayUiProgressbarComplete()
{
    PlayOnMap("ui_progressbar_complete");
}

void SoundManager::PlayUiProgressbarGrow()
{
    PlayOnMap("ui_progressbar_grow");
}

void SoundManager::PlayUiTaskComplete()
{
    PlayOnMap("ui_task_complete");
}

void SoundManager::PlayUiTaskDisappear()
{
    PlayOnMap("ui_task_disappear");
}

void SoundManager::PlayUiTaskAppear()
{
    PlayOnMap("ui_task_appear");
}

// Calls PlaySound directly because path and name differ: the path ends in View/firework, the name
// is just firework. PlayInInterface would use a single string for both.
void SoundManager::PlayUiDayFirework()
{
    // The explicit std::string makes sure that the plus joins text even if uiDirectory is a bare
    // character constant, since two of those can't be added.
    PlaySound(std::string(uiDirectory) + "View/firework", bundle, "firework");
}

void SoundManager::PlayButtonClick()
{
    PlayInInterface("button_click");
}

void SoundManager::PlayCoinFinish()
{
    PlayInInterface("coin_finish");
}

void SoundManager::PlayCoinRefill()
{
    PlayInInterface("coin_refill");
}

void SoundManager::PlayCoinWithdraw()
{
    PlayInInterface("coin_withdraw");
}

void SoundManager::PlayCrystalCollect()
{
    PlayInInterface("crystal_collect");
}

void SoundManager::PlayCrystalLaunch()
{
    PlayInInterface("crystal_launch");
}

void SoundManager::PlayLifeGet()
{
    PlayInInterface("life_get");
}

void SoundManager::PlayTrainingInfoShow()
{
    PlayInInterface("training_info_show");
}

// Opening and closing share one clip, so callers use this method for both directions.
void SoundManager::PlayWindowOpenClose()
{
    PlayInInterface("window_open_close");
}

void SoundManager::PlayWindowSelectOpen()
{
    PlayInInterface("window_select_open");
}

void SoundManager::PlayWindowSelectSelect()
{
    PlayInInterface("window_select_select");
}

void SoundManager::PlayUIClick()
{
    PlayInInterface("ui_click");
}

// Plays the general bar_open_close clip without naming a bundle, unlike the next two methods,
// which ask for the safe bundle explicitly.
void SoundManager::PlaySafeAppear()
{
    PlayInInterface("bar_open_close");
}

void SoundManager::PlaySafeCheckpoint()
{
    PlayInInterface("safe_checkpoint", Bundles::Events::safe());
}

void SoundManager::PlaySafeCollectCoins()
{
    PlayInInterface("safe_collect_coins", Bundles::Events::safe());
}
}

// Explicit instantiation makes the compiler emit the template's members in this translation unit
// even if nothing else names them. It stands outside game because the template belongs to the
// engine namespace.
template class engine::Registered<game::SoundManager>;
