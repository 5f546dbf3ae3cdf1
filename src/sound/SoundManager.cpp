/*
 * Loads and plays effects and music, and applies the sound and music switches to its own two
 * sources and to those registered with it. Requests by name run through LoadAndPlay, which finds
 * the clip, and then PlayClip, which drops a name still inside its repeat window. Ready clips go
 * to PlayClip directly. Effects are held back while the bot searches; music takes its own way and
 * first waits for a running fade. Init must read the sources' volumes before anything is switched
 * or faded, since they are the levels later restored.
 */
#include "sound/SoundManager.h"

#include "boot/resources/LoadManager.h"
#include "boot/start/GameBuildConfig.h"
#include "core/frame/SingletonGoInstancer.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/scene/SceneController.h"
#include "sound/AudioObjectController.h"
#include "sound/AudioSettings.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{
/// After the story's first missions the map mostly plays its quieter piece.
constexpr int lastMissionWithoutAmbient = 3;
constexpr int ambientPercent = 80;

/// The bot tries its moves out in silence.
bool IsBotSearching()
{
    return Presentation::silent() || (SceneController::instance() && SceneController::instance()->isFake());
}

bool AreSoundBundlesReady()
{
    return AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded();
}

AssetRef<AudioClip> ClipFromBundles(const std::string& kind, const std::string& name)
{
    // The general kind "sounds" is looked up in the first-run bundle first, any other kind in its
    // own bundle; "sounds" is the second choice for both.
    const std::string first = kind == SoundManager::bundle ? Bundles::firstrun_sounds() : kind;
    return LoadManager::instance()->LoadResource<AudioClip>(LoadSettings::BundleOrBundle(name, first, SoundManager::bundle));
}

AssetRef<AudioClip> ClipFromFile(const std::filesystem::path& file)
{
    auto bytes = Files::Read(file);
    // The clip is named after the file without its extension, so "click.wav" shares its repeat
    // window with a bundled clip called "click". An unreadable file gives null.
    return bytes ? AudioClip::FromBytes(file.stem(), std::move(*bytes)) : nullptr;
}

/// A sound designer tries a clip out by putting its file into the data folder.
AssetRef<AudioClip> DesignersClip(std::string path, bool isMusic)
{
    constexpr std::string_view sourceFolder = "Assets/AssetBundleResources/Sounds/";
    // Project paths are mapped to the data folder: "Assets/AssetBundleResources/Sounds/UI/tap"
    // becomes "Sounds/UI/tap", and the extension is added below.
    if (path.starts_with(sourceFolder))
        path.replace(0, sourceFolder.size(), SoundManager::soundPath);
    return Files::IsSafeRelativePath(path) ? ClipFromFile(Application::dataPath() / (path + (isMusic ? ".ogg" : ".wav")))
                                           : nullptr;
}

/// Without a start it begins at the source's present volume.
Routine FadeVolume(Ref<AudioSource> target, std::optional<float> start, float end, float seconds)
{
    if (!target)
        co_return;
    const float from = start.value_or(target->volume());
    // The target is tested again after each frame, as it may be gone by then. Fading from 1 to 0
    // over one second gives 0.75 after a quarter second. With zero seconds the loop is skipped, so
    // nothing is divided by zero.
    for (float time = 0.0f; time < seconds && target && from != end; time += Time::Delta())
    {
        target->SetVolume(std::lerp(from, end, time / seconds));
        co_await NextFrame();
    }
    // The last step in the loop stops short of the end, so the exact value is set here.
    if (target)
        target->SetVolume(end);
}
}

void SoundManager::Instantiate(bool defaultValues)
{
    // Init runs only when the manager is created; on later calls `defaultValues` has no effect.
    // Since instance() creates it with the saved switches, a caller that wants the defaults must
    // come first.
    if (!_instance)
        SingletonGoInstancer<SoundManager>::Lasting(_instance, "Common/Prefabs/Sound")->Init(defaultValues);
}

Ref<SoundManager> SoundManager::instance()
{
    Instantiate(false);
    return _instance;
}

void SoundManager::Init(bool defaultValues)
{
    isSoundManagerBuild = GameBuildConfig::instance()->SoundManagerBuild;
    // The levels set on the sources become the full volumes. They are read before the switches are
    // applied, because SetSound and SetMusic write them back.
    soundVolume = source->volume();
    musicVolume = music->volume();
    if (defaultValues)
        SetParametres(true);
    else
        SetParametresFromSaves();
}

void SoundManager::SetSound(bool enable)
{
    // A scene may load sooner than its fade-out ends, and would then stay silent for good.
    for (const RoutineHandle& fade : std::exchange(effectFades, {}))
        fade.Stop();
    isSoundOn = enable;
    source->SetMute(!enable);
    source->SetVolume(soundVolume);
    // Objects get the switch through SetEnabled, so those with a hidden sprite stay muted. The
    // extra sources below are only muted or unmuted, and their volume is left alone.
    for (const auto& object : audioObjects)
        if (object)
            object->SetEnabled(enable, true);
    for (const auto& extra : audioSources)
        if (extra)
            extra->SetMute(!enable);
}

void SoundManager::SetMusic(bool enable)
{
    isMusicOn = enable;
    music->SetMute(!enable);
    music->SetVolume(musicVolume);
}

void SoundManager::SetParametres(bool enable)
{
    SetSound(enable);
    SetMusic(enable);
}

void SoundManager::SetParametresFromSaves()
{
    SetSound(GameState::GetGlobalVariable("Sound"));
    SetMusic(GameState::GetGlobalVariable("Music"));
}

void SoundManager::SetDefaultParametres()
{
    SetSound(isSoundOn);
    SetMusic(isMusicOn);
}

void SoundManager::AddAudioObject(const Ref<AudioObjectController>& object)
{
    // The object's source must already be set, as it is used without a test.
    object->source->SetMute(!isSoundOn);
    audioObjects.push_back(object);
}

void SoundManager::AddAudioSource(const Ref<AudioSource>& extra)
{
    if (!extra)
        return;
    extra->SetMute(!isSoundOn);
    // References to destroyed sources are dropped at each addition, so the list doesn't fill up
    // with sources that were never removed.
    std::erase_if(audioSources, [](const auto& known) { return !known; });
    audioSources.push_back(extra);
}

void SoundManager::RemoveAudioObject(const Ref<AudioObjectController>& object)
{
    // Every equal entry goes, so an object registered twice is cleared by one call, and an unknown
    // one changes nothing.
    std::erase(audioObjects, object);
}

void SoundManager::RemoveAudioSource(const Ref<AudioSource>& extra)
{
    std::erase(audioSources, extra);
}

void SoundManager::RemoveLastAudioObject()
{
    // Removes whatever was registered last, whoever added it. The test is needed because pop_back
    // on an empty vector is undefined.
    if (!audioObjects.empty())
        audioObjects.pop_back();
}

void SoundManager::RemoveLastAudioSource()
{
    if (!audioSources.empty())
        audioSources.pop_back();
}

RoutineHandle SoundManager::PlaySound(const std::string& path, const std::string& kind, const std::string& name)
{
    return PlaySound(source, path, kind, name);
}

RoutineHandle SoundManager::PlaySound(const Ref<AudioSource>& target, const std::string& path, const std::string& kind,
                                      const std::string& name)
{
    return StartEffect({target, path, kind, name});
}

void SoundManager::PlayLoopSound(const std::string& path, const std::string& kind, const std::string& name)
{
    PlayLoopSound(source, path, kind, name);
}

void SoundManager::PlayLoopSound(const Ref<AudioSource>& target, const std::string& path, const std::string& kind,
                                 const std::string& name)
{
    StartEffect({.target = target, .path = path, .kind = kind, .name = name, .loop = true});
}

void SoundManager::PlaySound(const AssetRef<AudioClip>& clip)
{
    // A ready clip needs no loading, so the bundles don't have to be ready, but the repeat window
    // still applies in PlayClip.
    if (!IsBotSearching())
        StartCoroutine(PlayClip(source, clip, false));
}

void SoundManager::PlaySound(const Ref<AudioSource>& target)
{
    if (target && !IsBotSearching())
        StartCoroutine(PlayClip(target, target->clip, false));
}

RoutineHandle SoundManager::PlayMusic(const std::string& path, const std::string& kind, const std::string& name)
{
    // Music doesn't pass through StartEffect, so the bot's silence doesn't hold it back.
    return StartCoroutine(
        FadeInAndPlay({.target = music, .path = path, .kind = kind, .name = name, .loop = true, .isMusic = true}));
}

RoutineHandle SoundManager::StartEffect(Request request)
{
    // During the bot's search the caller gets an empty handle, and nothing is loaded.
    return IsBotSearching() ? RoutineHandle() : StartCoroutine(LoadAndPlay(std::move(request)));
}

Routine SoundManager::FadeInAndPlay(Request request)
{
    // The old piece may still be fading out; starting now would swap the clip while it can be
    // heard.
    if (musicFadeCoroutine)
        co_await musicFadeCoroutine;
    // The rise isn't awaited, so the new piece is loaded and started while the volume is climbing.
    FadeInMusic();
    co_await LoadAndPlay(request);
}

Routine SoundManager::LoadAndPlay(Request request)
{
    AssetRef<AudioClip> clip = isSoundManagerBuild ? DesignersClip(request.path, request.isMusic) : nullptr;
    if (!clip)
    {
        // Until the bundles are loaded a request is dropped without a log entry; it isn't queued
        // for later.
        if (!AreSoundBundlesReady())
            co_return;
        clip = ClipFromBundles(request.kind, request.name);
    }
    if (!request.target || !clip)
    {
        if (Parametres::logError)
            Logger::LogError(request.name.empty() || request.kind.empty()
                                 ? "Empty Sound at path " + request.path
                                 : fmt::format("Empty Sound {} from {}", request.name, request.kind));
        co_return;
    }

    std::vector<std::string> listed;
    // Loops are left out because PlayClip returns as soon as a loop has started, so the name would
    // be removed again at once.
    if (isSoundManagerBuild && !request.loop)
        listed.push_back(clip->name);
    DebugAddCurrentPlayingSounds(listed);
    // For a one-shot this lasts as long as the clip, which keeps the name listed meanwhile. A clip
    // dropped by PlayClip returns immediately.
    co_await PlayClip(request.target, clip, request.loop);
    DebugRemoveCurrentPlayingSounds(listed);
}

Routine SoundManager::PlayClip(Ref<AudioSource> target, AssetRef<AudioClip> clip, bool loop)
{
    // The insertion is tested last, so a missing target or clip doesn't occupy a name. The window
    // belongs to the name and not to the source: with the usual 0.3 seconds, a clip started at 0
    // is dropped at 0.1 even on another source, and plays again at 0.4.
    if (!target || !clip || !currentPlayingSounds.insert(clip->name).second)
        co_return;
    // The release runs beside the playback, so the window depends on neither the clip's length nor
    // whether it loops.
    StartCoroutine(ReleaseName(clip->name));
    if (isSoundManagerBuild)
        StartCoroutine(ListWhilePlaying(clip));

    if (loop)
    {
        // A loop takes over the source's clip, which StopLoopSound and StopMusic later read to
        // learn what is playing. The routine ends here, so its handle doesn't tell how long the
        // loop sounds.
        target->loop = true;
        target->clip = clip;
        target->Play();
        co_return;
    }
    target->PlayOneShot(clip);
    co_await Seconds(clip->length());
}

Routine SoundManager::ReleaseName(std::string name)
{
    co_await Seconds(RepeatWindow(name));
    currentPlayingSounds.erase(name);
}

Routine SoundManager::ListWhilePlaying(AssetRef<AudioClip> clip)
{
    currentPlayingDebug.push_back(clip->name);
    co_await Seconds(clip->length());
    // One entry is erased, not all of that name: a two-second clip may start again after 0.3
    // seconds and is then listed twice.
    if (const auto listed = std::ranges::find(currentPlayingDebug, clip->name); listed != currentPlayingDebug.end())
        currentPlayingDebug.erase(listed);
}

float SoundManager::RepeatWindow(const std::string& name)
{
    // The settings are loaded on first need and tried again while they are missing; until then
    // every clip has the usual window.
    if (!settings && AssetBundlesManager::isInstantiated())
        settings = AssetBundlesManager::instance()->LoadResource<AudioSettings>(Bundles::Data::common(), "AudioSettings");
    if (settings)
        if (const auto own = std::ranges::find(settings->delays, name, &SpecificDelaySound::name); own != settings->delays.end())
            return own->delay;
    return timeForSameSounds;
}

void SoundManager::StopLoopSound(const Ref<AudioSource>& target, const std::string& path, bool isImmediate)
{
    // The names are compared so that a source which has since taken another clip isn't stopped by
    // a late call.
    if (target && target->clip && target->clip->name == ClipNameOf(path))
        StopLoopSound(target, isImmediate);
}

void SoundManager::StopLoopSound(const Ref<AudioSource>& target, bool isImmediate)
{
    if (!target)
        return;
    target->loop = false;
    if (isImmediate)
        target->Stop();
}

void SoundManager::PauseSound(const Ref<AudioSource>& target)
{
    if (target)
        target->Pause();
}

void SoundManager::UnPauseSound(const Ref<AudioSource>& target)
{
    if (target)
        target->UnPause();
}

void SoundManager::StopMusic()
{
    // Or the same piece, asked for at once by the next scene, would be dropped and leave that scene without music.
    if (music->clip)
        currentPlayingSounds.erase(music->clip->name);
    music->Stop();
}

void SoundManager::StopSound()
{
    // Only the shared source stops; sounds on the objects' own sources go on.
    source->Stop();
}

bool SoundManager::soundPlay() const
{
    return source->isPlaying();
}

AssetRef<AudioClip> SoundManager::GetPlayingSoundAudioClip() const
{
    return soundPlay() ? source->clip : nullptr;
}

void SoundManager::StartMusic()
{
    // A scene controller exists only in a level, so its presence chooses between level and map
    // music.
    if (SceneController::instance())
        PlayMusicMatch3();
    else
        PlayMusicLocation();
}

void SoundManager::PlayMusicMatch3()
{
    const std::string name = Random::Looks().Range(1, 3) == 1 ? "backmusic_Match_1" : "title_music";
    // The full path serves the designer's files and the bare name the bundles, so both are passed.
    PlayMusic(match3Directory + name, bundle, name);
}

void SoundManager::PlayMusicLocation()
{
    std::string name = "background_Location";
    // Up to mission 3 nothing is drawn and the plain piece plays. From mission 4 a draw of 79
    // gives "background_Location_ambient", and a draw of 80 the plain piece.
    if (PlayingData::instance().lastMission() > lastMissionWithoutAmbient && Random::Looks().Range(0, 101) < ambientPercent)
        name += "_ambient";
    PlayMusic(locationDirectory + name, bundle, name);
}

void SoundManager::FadeIn()
{
    FadeInMusic();
    FadeInSound();
}

RoutineHandle SoundManager::FadeInMusic()
{
    return FadeMusicTo(musicVolume);
}

void SoundManager::FadeInSound()
{
    // Effects rise from silence whatever their present volume, unlike music, which continues from
    // where it is.
    FadeEffects(source, 0.0f, soundVolume);
    FadeInAudioObjects();
}

void SoundManager::FadeInAudioObjects()
{
    // Only the volume changes, so an object muted by the switch or by its hidden sprite remains
    // unheard.
    for (const auto& object : audioObjects)
        if (object)
            FadeEffects(object->source, 0.0f, soundVolume);
}

void SoundManager::FadeOut()
{
    FadeOutMusic();
    FadeOutSound();
}

RoutineHandle SoundManager::FadeOutMusic()
{
    return FadeMusicTo(0.0f);
}

void SoundManager::FadeOutSound()
{
    // Without a start value the fade begins at the present volume, so a source that is already
    // half faded doesn't jump up first.
    FadeEffects(source, std::nullopt, 0.0f);
    FadeOutAudioObjects();
}

void SoundManager::FadeOutAudioObjects()
{
    for (const auto& object : audioObjects)
        if (object)
            FadeEffects(object->source, std::nullopt, 0.0f);
}

RoutineHandle SoundManager::FadeInAnySource(const Ref<AudioSource>& target)
{
    // The handle goes only to the caller and isn't kept among the effect fades, so SetSound can't
    // stop this one; the caller has to.
    return target ? StartCoroutine(FadeVolume(target, std::nullopt, soundVolume, fadeTime)) : RoutineHandle();
}

RoutineHandle SoundManager::FadeOutAnySource(const Ref<AudioSource>& target)
{
    return target ? StartCoroutine(FadeVolume(target, std::nullopt, 0.0f, fadeTime)) : RoutineHandle();
}

RoutineHandle SoundManager::FadeMusicTo(float volume)
{
    // The new fade is given the handle of the one before it and then takes its place, so fades
    // form a chain. With a `fadeTime` of 1, a fade-out followed at once by a fade-in takes two
    // seconds.
    return musicFadeCoroutine = StartCoroutine(FadeAfter(musicFadeCoroutine, volume));
}

Routine SoundManager::FadeAfter(RoutineHandle previous, float volume)
{
    if (previous)
        co_await previous;
    // The starting volume is read only now, after the previous fade has ended.
    co_await FadeVolume(music, std::nullopt, volume, fadeTime);
}

void SoundManager::FadeEffects(const Ref<AudioSource>& target, std::optional<float> start, float volume)
{
    // The handle is kept so that SetSound can stop the fade; the list is emptied only there.
    effectFades.push_back(StartCoroutine(FadeVolume(target, start, volume, fadeTime)));
}

AssetRef<AudioClip> SoundManager::TryLoadClip(const std::string& clipName)
{
    const std::filesystem::path sounds = Application::dataPath() / soundPath;
    // A refused name or a missing "Sounds" folder gives null without a log entry.
    if (!Files::IsSafeRelativePath(clipName) || !is_directory(sounds))
        return nullptr;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(sounds))
        if (entry.is_directory())
            folders.push_back(entry.path());
    // Directory entries come in no fixed order; sorting makes the same file win each time when
    // several folders hold the name. The data folder itself is tried last, and in each folder
    // ".wav" goes before ".ogg".
    std::ranges::sort(folders);
    folders.push_back(Application::dataPath());

    for (const auto& folder : folders)
        for (const char* extension : {".wav", ".ogg"})
            if (auto clip = ClipFromFile(folder / (clipName + extension)))
                return clip;
    Logger::LogError("Не удалось найти звук " + clipName);
    return nullptr;
}

void SoundManager::DebugAddCurrentPlayingSounds(const std::vector<std::string>& names)
{
    debugActiveSounds.insert(debugActiveSounds.end(), names.begin(), names.end());
}

void SoundManager::DebugRemoveCurrentPlayingSounds(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        std::erase(debugActiveSounds, name);
}

std::string SoundManager::ClipNameOf(const std::string& path)
{
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is
    // returned. "Sounds/UI/tap" gives "tap", and a path ending in a slash gives an empty name.
    return path.substr(path.find_last_of("/\\") + 1);
}
}
