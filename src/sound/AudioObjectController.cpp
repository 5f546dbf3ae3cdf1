/*
 * Plays an object's numbered clips, either on the object's own audio source or on the sound
 * manager's shared one, and keeps the own source in step with the sprite's visibility. Play calls
 * end in PlayTrack, which turns a number into a path and hands it to the manager. OnStart has to
 * fetch the components before it registers, because the manager reads the source. From then on the
 * sound switch arrives through SetEnabled, while OnLateUpdate watches the sprite and starts the
 * fades.
 */
#include "sound/AudioObjectController.h"

#include "core/log/Logger.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>
#include <sstream>

namespace game
{
void AudioObjectController::Describe(Description<AudioObjectController>& d)
{
    using FromText = void (AudioObjectController::*)(const std::string&);
    d.Field("paths", &AudioObjectController::paths);
    d.Field("isCutscene", &AudioObjectController::isCutscene);
    // Both play methods are overloaded, so the cast picks the version that takes a single text.
    d.Operation("PlaySoundByOwnSource", static_cast<FromText>(&AudioObjectController::PlaySoundByOwnSource));
    d.Operation("PlaySoundByGlobalSource", static_cast<FromText>(&AudioObjectController::PlaySoundByGlobalSource));
    d.Operation("StopSoundByOwnSource", &AudioObjectController::StopSoundByOwnSource);
    d.Operation("StopSound", &AudioObjectController::StopSound);
}

void AudioObjectController::OnStart()
{
    sprite = Owner().GetOrAddComponent<SpriteRenderer>();
    source = Owner().GetOrAddComponent<AudioSource>();
    SetEnabled(SoundManager::instance()->soundEnabled(), true);
    AddToList();
}

void AudioObjectController::OnLateUpdate()
{
    const bool isVisible = sprite && sprite->isVisible();
    // The exchange stores the new visibility even when nothing else happens, so a change seen
    // while disabled or in a cutscene is used up and starts no fade later.
    if (std::exchange(wasVisible, isVisible) == isVisible || !enable || isCutscene)
        return;
    // The volume fade is a separate routine started by the sound manager, so both handles are
    // stopped; otherwise an old fade could pull the volume against the new one.
    fadeCoroutine.Stop();
    volumeFade.Stop();
    fadeCoroutine = StartCoroutine(isVisible ? FadeIn() : FadeOut());
}

void AudioObjectController::OnDestroy()
{
    // instance() would create a manager if there were none, so its existence is checked first.
    if (SoundManager::instantiated())
        SoundManager::instance()->RemoveAudioObject(this);
}

void AudioObjectController::PlaySoundByGlobalSource(const std::string& trackAndLoop)
{
    PlayFromText(SoundManager::instance()->source, trackAndLoop);
}

void AudioObjectController::PlaySoundByGlobalSource(int num, bool loop)
{
    PlayTrack(SoundManager::instance()->source, num, loop);
}

void AudioObjectController::StopSoundByOwnSource()
{
    SoundManager::instance()->StopLoopSound(source, true);
}

void AudioObjectController::SetEnabled(bool value, bool changeFlag)
{
    if (changeFlag)
        enable = value;
    // A hidden sprite mutes the source even while sound is on, so turning sound on doesn't make
    // off-screen objects heard.
    source->SetMute(!enable || (sprite && !sprite->isVisible()));
    source->SetVolume(SoundManager::instance()->soundVolume);
}

void AudioObjectController::AddToList()
{
    SoundManager::instance()->AddAudioObject(this);
}

std::string AudioObjectController::GetPath(int num) const
{
    if (num >= 0 && num < std::ssize(paths))
        return paths[static_cast<std::size_t>(num)];
    Logger::LogError(fmt::format("{} hasn't {}th path-track!", Owner().Name(), num));
    return "";
}

void AudioObjectController::PlayFromText(const Ref<AudioSource>& target, const std::string& trackAndLoop)
{
    // With boolalpha only "true" and "false" are read, hence the small letters: "2 True" becomes
    // track 2, looped, while "2" or "2 1" ends in the error.
    std::istringstream words(ToLower(trackAndLoop));
    int num = 0;
    bool loop = false;
    if (words >> num >> std::boolalpha >> loop)
        PlayTrack(target, num, loop);
    else
        Logger::LogError(fmt::format("{}: \"{}\" is not a track number followed by True or False", Owner().Name(), trackAndLoop));
}

void AudioObjectController::PlayTrack(const Ref<AudioSource>& target, int num, bool loop)
{
    const std::string path = GetPath(num);
    const std::string name = SoundManager::ClipNameOf(path);
    if (loop)
        SoundManager::instance()->PlayLoopSound(target, path, SoundManager::bundle, name);
    else
        SoundManager::instance()->PlaySound(target, path, SoundManager::bundle, name);
}

Routine AudioObjectController::FadeIn()
{
    SetEnabled(true, false);
    if (!source->mute())
        co_await (volumeFade = SoundManager::instance()->FadeInAnySource(source));
}

Routine AudioObjectController::FadeOut()
{
    // The fade comes before the mute, or the sound would be cut off. SetEnabled then restores the
    // full volume, unheard because the hidden sprite keeps the source muted.
    if (!source->mute())
        co_await (volumeFade = SoundManager::instance()->FadeOutAnySource(source));
    SetEnabled(false, false);
}
}

template class engine::Registered<game::AudioObjectController>;
