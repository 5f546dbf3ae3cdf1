/*
 * Plays a movie with timed subtitles over it, lets two taps skip it, then fades everything out and
 * destroys the owner. StartMovieController drives the other two components: it initialises them on
 * waking, starts both in Play, and polls the player to learn that the movie is over. A skip and a
 * natural end therefore meet in the same place, its Stop. The subtitles read the movie's clock
 * rather than being told when to show. Running routines are held in handles, which are stopped
 * before a new fade or run takes their place.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/title/AppearOnClickText.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "core/xml/XmlScrptLoader.h"
#include "cutscenes/StartMovieController.h"
#include "cutscenes/intro/IntroTextController.h"
#include "cutscenes/intro/VideoPlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "locale/TextRecords.h"
#include "services/UniversalAnalyticsController.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{

/// A press and its release no further apart than this, in screen pixels, make a tap.
constexpr float tapSlop = 10.0f;
// Seconds that the two canvases take to fade in, and again to fade out.
constexpr float canvasFade = 0.5f;

Ref<CanvasGroup> GroupOf(const Ref<Canvas>& canvas)
{
    return canvas ? canvas->GetComponent<CanvasGroup>() : nullptr;
}

/// Linear, over scaled time, ending on the target.
Routine FadeGroups(Ref<CanvasGroup> first, Ref<CanvasGroup> second, float from, float to, float time)
{
    // Either group may be null and is then passed over. With a time of 0 the loop is skipped and
    // the groups go straight to the target.
    for (float t = 0; t < time; t += Time::Delta())
    {
        const float alpha = std::lerp(from, to, t / time);
        for (const auto& group : {first, second})
            if (group)
                group->alpha = alpha;
        co_await NextFrame();
    }
    for (const auto& group : {first, second})
        if (group)
            group->alpha = to;
}

// Reads one half of a "seconds:frames" string: "12:15" gives 12 before the colon and 15 after it.
// Without a colon the whole text counts as the seconds and the frames are 0. Empty, non-numeric or
// overflowing text makes std::stoi throw, which also ends as 0, so a caller can't tell a bad value
// from a real zero.
int WholeNumberBefore(const std::string& text, bool afterColon)
{
    const auto colon = text.find(':');
    const std::string part = afterColon ? (colon == std::string::npos ? "" : text.substr(colon + 1)) : text.substr(0, colon);
    try
    {
        return std::stoi(part);
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

}

// The subtitles.

void PhraseTiming::Describe(Description<PhraseTiming>& d)
{
    d.Field("secondStart", &PhraseTiming::secondStart);
    d.Field("frameStart", &PhraseTiming::frameStart);
    d.Field("secondEnd", &PhraseTiming::secondEnd);
    d.Field("frameEnd", &PhraseTiming::frameEnd);
}

int PhraseTiming::GetSecondsFromString(const std::string& text)
{
    return WholeNumberBefore(text, false);
}

int PhraseTiming::GetFramesFromString(const std::string& text)
{
    return WholeNumberBefore(text, true);
}

void IntroHintMeta::Describe(Description<IntroHintMeta>& d)
{
    d.Field("fadeIn", &IntroHintMeta::fadeIn);
    d.Field("fadeOut", &IntroHintMeta::fadeOut);
}

void IntroHints::Describe(Description<IntroHints>& d)
{
    d.Field("hints", &IntroHints::hints);
}

void IntroTextController::Describe(Description<IntroTextController>& d)
{
    d.Field("canvasGroup", &IntroTextController::canvasGroup);
    d.Field("text", &IntroTextController::text);
    d.Field("movie", &IntroTextController::movie);
}

// Rebuilds the phrase list from two assets: the shared timings and the texts of the current
// language. The list is cleared first, so when either asset fails to load it stays empty and
// PlayPhrases has nothing to show.
void IntroTextController::Init()
{
    phrases.clear();
    if (canvasGroup)
        canvasGroup->alpha = 0;
    const auto bundles = AssetBundlesManager::instance();
    loadedHints = bundles ? bundles->LoadResource<IntroHints>(Bundles::Data::common(), "IntroHints", false) : nullptr;
    if (!loadedHints)
    {
        Logger::LogError("loadedHints is null");
        return;
    }
    const auto file = bundles->LoadResource<TextAsset>(Bundles::Data::Other::GetLocaleBundle(), "IntroHints", false);
    const auto texts = file ? XmlScrptLoader::Load<IntroHintsLocale>(file) : std::nullopt;
    if (!texts)
        return;
    // Text and timing pair by index, and the shorter list sets the limit. An empty text drops its
    // own timing only: if item 1 is empty, item 2 still takes hints[2].
    for (std::size_t i = 0; i < texts->items.size() && i < loadedHints->hints.size(); ++i)
    {
        const auto& item = texts->items[i];
        if (item.text.empty())
            continue;
        Phrase phrase;
        phrase.text = item.text;
        phrase.timing[PhraseStep::FadeIn] = loadedHints->hints[i].fadeIn;
        phrase.timing[PhraseStep::FadeOut] = loadedHints->hints[i].fadeOut;
        phrases.push_back(std::move(phrase));
    }
    // PlayPhrases works through the list strictly in order, so a phrase out of place would hold up
    // earlier ones. The stable sort keeps phrases with equal starts in asset order.
    std::stable_sort(phrases.begin(), phrases.end(), [](const Phrase& a, const Phrase& b) {
        return a.timing.at(PhraseStep::FadeIn).timeStart() < b.timing.at(PhraseStep::FadeIn).timeStart();
    });
}

RoutineHandle IntroTextController::Launch()
{
    // A second launch replaces the first, so two runs never write to the same text and group.
    animation.Stop();
    animation = StartCoroutine(PlayPhrases());
    return animation;
}

void IntroTextController::Stop()
{
    animation.Stop();
}

Routine IntroTextController::PlayPhrases()
{
    // The movie's clock stands at 0 while the movie opens and then follows its pictures (with a device, the sound played),
    // so a line shows over the picture it was timed to, however long the opening takes.
    const float started = Time::Now();
    const Ref<VideoPlayer> clock = movie;
    // Remembered at the start, so that losing the movie midway doesn't switch the count to game
    // time. From then on elapsed keeps returning the last movie time it read.
    const bool keepsToMovie = static_cast<bool>(clock);
    float movieTime = 0;
    const auto elapsed = [&] {
        if (!keepsToMovie)
            return Time::Now() - started;
        if (clock)
            movieTime = static_cast<float>(clock->time());
        return movieTime;
    };
    // One phrase at a time: the next text is set only after the previous fade-out has finished. A
    // phrase timed to start before that comes in late rather than overlapping.
    for (const Phrase& phrase : phrases)
    {
        const PhraseTiming& in = phrase.timing.at(PhraseStep::FadeIn);
        const PhraseTiming& out = phrase.timing.at(PhraseStep::FadeOut);
        if (text)
            text->text = phrase.text;
        // Only the whole seconds of a start are waited for.
        co_await Until([&] { return elapsed() >= static_cast<float>(in.secondStart); });
        // Placed after the wait and just before the fade-in, so the position follows the parent's
        // size at that moment.
        if (text)
            TextPositioner{text->GetComponent<RectTransform>(),
                           text->Owner().Parent() ? text->Owner().Parent()->GetComponent<RectTransform>() : nullptr}
                .Position();
        // The frames do count in the length of the fade: from 12:00 to 12:15 it lasts 15 / 30, or
        // 0.5 seconds.
        if (canvasGroup)
            co_await CommonOperations::ChangeAlpha(canvasGroup, 0, 1, in.duration());
        co_await Until([&] { return elapsed() >= static_cast<float>(out.secondStart); });
        if (canvasGroup)
            co_await CommonOperations::ChangeAlpha(canvasGroup, 1, 0, out.duration());
    }
}

// Sets only the height and keeps x as it is. A parent with an aspect of 1.4 or more gets the fixed
// position. A narrower one gets the height of the band under a 16:9 picture, less the margin: for
// 1024 by 768 the picture is 576 high, each band is 96, and y becomes 36.
void IntroTextController::TextPositioner::Position() const
{
    if (!mainRect || !parentRect)
        return;
    const Vec2 parent = parentRect->size();
    // A parent without height has no aspect to divide by, so the subtitle stays where it is.
    if (parent.y <= 0)
        return;
    const float aspect = parent.x / parent.y;
    const float y = aspect >= minAspectRatioToMoveSubs
                        ? subsNormalPosition
                        : (parent.y - parent.y * aspect / videoAspectRatio) / 2 - subsBlackLineMargin;
    mainRect->SetAnchoredPosition(Vec2(mainRect->anchoredPosition().x, y));
}

// The picture and its sound.

void VideoPlayerController::Describe(Description<VideoPlayerController>& d)
{
    d.Field("videoPlayer", &VideoPlayerController::videoPlayer);
    d.Field("picture", &VideoPlayerController::picture);
}

void VideoPlayerController::Init()
{
    if (picture)
        picture->color.a = 0;
    if (const auto source = GetAudioSource())
        source->SetVolume(0);
}

Ref<AudioSource> VideoPlayerController::GetAudioSource() const
{
    return videoPlayer ? videoPlayer->audioSource : nullptr;
}

void VideoPlayerController::PlaySound()
{
    if (const auto source = GetAudioSource())
        source->SetVolume(1);
}

// Ends only when both the fade-in and the wait for the end have been awaited. A call while the
// movie is active, or without a player, returns at once and changes nothing.
Routine VideoPlayerController::PlayVideo()
{
    if (active || !videoPlayer)
        co_return;
    PlaySound();
    // Set before the coroutines start, because AppearVideo gives up when it finds this false, and
    // StopVideo does nothing without it.
    active = true;
    videoPlayer->Play();
    currentAnimation = StartCoroutine(AppearCoroutine());
    waitingFinishCoroutine = StartCoroutine(FinishAfterPlaying());
    co_await currentAnimation;
    co_await waitingFinishCoroutine;
}

// Reached from a skipping tap, from FinishAfterPlaying and from StartMovieController::Stop. The
// first call clears active and starts the fade-out; later ones return null, so the fade isn't
// restarted.
RoutineHandle VideoPlayerController::StopVideo()
{
    if (!active || !videoPlayer)
        return nullptr;
    active = false;
    waitingFinishCoroutine.Stop();
    currentAnimation.Stop();
    currentAnimation = StartCoroutine(DisappearCoroutine());
    return currentAnimation;
}

void VideoPlayerController::StopCoroutines()
{
    currentAnimation.Stop();
    waitingFinishCoroutine.Stop();
}

Routine VideoPlayerController::AppearCoroutine()
{
    // Both are started before either is awaited, so picture and sound run side by side. Awaiting
    // the first directly would put them one after the other.
    const auto picture = StartCoroutine(AppearVideo());
    const auto sound = StartCoroutine(AppearSound());
    co_await picture;
    co_await sound;
}

Routine VideoPlayerController::AppearVideo()
{
    // Until the movie's first picture the image has nothing to show and would be a bare quad over the screen: the picture
    // fades in from its first picture, or not at all when the movie turns out not to play or is skipped before.
    co_await Until([this] { return !videoPlayer || !videoPlayer->isPreparing(); });
    if (!active || (videoPlayer && !videoPlayer->sprite()))
        co_return;
    co_await ChangeAlpha(animationTime, picture ? picture->color.a : 0, 1);
}

Routine VideoPlayerController::AppearSound()
{
    const auto source = GetAudioSource();
    co_await ChangeVolume(animationTime, source ? source->volume() : 0, 1);
}

Routine VideoPlayerController::DisappearCoroutine()
{
    const auto picture = StartCoroutine(DisappearVideo());
    const auto sound = StartCoroutine(DisappearSound());
    co_await picture;
    co_await sound;
}

Routine VideoPlayerController::DisappearVideo()
{
    // Starts from the present alpha, so a stop halfway through the fade-in doesn't flash: a
    // picture at 0.4 goes from 0.4 to 0.
    co_await ChangeAlpha(animationTime, picture ? picture->color.a : 1, 0);
}

Routine VideoPlayerController::DisappearSound()
{
    const auto source = GetAudioSource();
    co_await ChangeVolume(animationTime, source ? source->volume() : 1, 0);
}

Routine VideoPlayerController::ChangeAlpha(float time, float startAlpha, float targetAlpha)
{
    // The picture is tested again on each pass, since it may be gone by the time the routine
    // resumes after a frame.
    for (float t = 0; t < time && picture; t += Time::Delta())
    {
        picture->color.a = std::lerp(startAlpha, targetAlpha, t / time);
        co_await NextFrame();
    }
    if (picture)
        picture->color.a = targetAlpha;
}

Routine VideoPlayerController::ChangeVolume(float time, float startVolume, float targetVolume)
{
    const auto source = GetAudioSource();
    for (float t = 0; t < time && source; t += Time::Delta())
    {
        source->SetVolume(std::lerp(startVolume, targetVolume, t / time));
        co_await NextFrame();
    }
    if (source)
        source->SetVolume(targetVolume);
}

Routine VideoPlayerController::FinishAfterPlaying()
{
    // The end is foreseen from the clip's length, so that the fade-out ends with the last picture; the length is known once
    // the player's thread has opened the movie.
    co_await Until([this] { return !videoPlayer || !videoPlayer->isPreparing(); });
    const double length = videoPlayer ? videoPlayer->length() : 0.0;
    // On the movie's own clock, which may run behind the game's while a sound device catches up.
    co_await Until(
        [this, length] { return !videoPlayer || videoPlayer->hasEnded() || videoPlayer->time() + animationTime >= length; });
    StopVideo();
}

// The intro as a whole.

void StartMovieController::Describe(Description<StartMovieController>& d)
{
    d.Field("videoCanvas", &StartMovieController::videoCanvas);
    d.Field("subsCanvas", &StartMovieController::subsCanvas);
    d.Field("videoPlayer", &StartMovieController::videoPlayer);
    d.Field("subs", &StartMovieController::subs);
    d.Field("skipText", &StartMovieController::skipText);
}

// Hides and prepares the parts before Play can raise the canvases, so nothing shows through early.
void StartMovieController::OnWake()
{
    if (videoPlayer)
        videoPlayer->Init();
    if (skipText)
        skipText->Init();
    if (subs)
        subs->Init();
    InitCanvases();
}

void StartMovieController::InitCanvases()
{
    for (const auto& canvas : {videoCanvas, subsCanvas})
        if (const auto group = GroupOf(canvas))
            group->alpha = 0;
}

// Returns null while the intro is already running. The returned handle waits for the canvas
// fade-in and the end of the movie, but not for the closing fade, which Stop starts as a routine
// of its own.
RoutineHandle StartMovieController::Play()
{
    if (active)
        return nullptr;
    // Must come before WaitVideoEnd is started, which takes a player that isn't playing for one
    // that has finished.
    PlayVideo();
    if (subs)
    {
        // A movie already assigned to the subtitles is kept. This has to precede Launch, because
        // PlayPhrases copies the reference when it begins.
        if (!subs->movie && videoPlayer)
            subs->movie = videoPlayer->videoPlayer;
        subs->Launch();
    }
    active = true;
    StopWaitingVideoEnd();
    StopCurrentAnimation();
    const auto videoGroup = GroupOf(videoCanvas);
    // Both canvases take the video canvas's alpha as their starting point, so they move together.
    currentAnimation =
        StartCoroutine(FadeGroups(videoGroup, GroupOf(subsCanvas), videoGroup ? videoGroup->alpha : 0.0f, 1.0f, canvasFade));
    waitingVideoEnd = StartCoroutine(WaitVideoEnd());
    return StartCoroutine(WaitPlay(currentAnimation, waitingVideoEnd));
}

Routine StartMovieController::WaitPlay(RoutineHandle fadeIn, RoutineHandle videoEnd)
{
    co_await fadeIn;
    co_await videoEnd;
}

Routine StartMovieController::WaitVideoEnd()
{
    co_await Until([this] { return !videoPlayer || !videoPlayer->isPlaying(); });
    // This routine ends here, so that the stop does not cut it short.
    waitingVideoEnd = nullptr;
    Stop();
}

void StartMovieController::PlayVideo()
{
    if (videoPlayer)
        videoAnimation = videoPlayer->StartCoroutine(videoPlayer->PlayVideo());
}

// Presses count only while the intro is active, and a release only after a press seen here, so a
// button already held down when the intro starts does nothing on release.
void StartMovieController::OnUpdate()
{
    if (!active)
        return;
    if (Input::GetMouseButtonDown())
        StartClick();
    else if (Input::GetMouseButtonUp() && isClicked)
        EndClick();
}

void StartMovieController::StartClick()
{
    isClicked = true;
    UpdateClickCoordinates();
}

void StartMovieController::UpdateClickCoordinates()
{
    clickCoordinates = Input::mousePosition();
}

void StartMovieController::EndClick()
{
    isClicked = false;
    if (CanBeClicked())
        HandleClick();
}

// Measures the straight distance between press and release: 6 across and 8 down is exactly 10 and
// still a tap, while 8 and 8 is about 11.3 and is taken for a drag.
bool StartMovieController::CanBeClicked() const
{
    const Vec2 moved = Vec2(Input::mousePosition()) - clickCoordinates;
    return glm::length(moved) <= tapSlop;
}

void StartMovieController::HandleClick()
{
    // The first tap shows the hint; a second one while it shows skips.
    if (skipText && !skipText->active)
    {
        skipText->Activate();
        return;
    }
    // Set before the movie is stopped, since Stop reports it to the analytics. Without a skipText,
    // the first tap already gets here.
    skipped = true;
    if (skipText)
    {
        skipText->StopCoroutines();
        skipText->Stop();
    }
    // Stops only the movie. The canvases, subtitles and owner follow from WaitVideoEnd, which
    // calls Stop once the player no longer reports that it is playing.
    StopVideo();
}

void StartMovieController::StopVideo()
{
    if (videoPlayer)
        videoPlayer->StopVideo();
}

// Changes the flag and nothing else: no routine starts or ends. While it is false, taps are
// ignored and Stop returns without fading or destroying anything.
void StartMovieController::SetActive(bool enable)
{
    active = enable;
}

// Setting false drops a press under way, so its release is no longer taken for a tap.
void StartMovieController::SetClick(bool enable)
{
    isClicked = enable;
}

void StartMovieController::StopWaitingVideoEnd()
{
    waitingVideoEnd.Stop();
}

void StartMovieController::StopCurrentAnimation()
{
    currentAnimation.Stop();
}

// Runs its steps once per Play, because active is cleared on the way and a further call returns
// null. The returned handle covers the closing fade and the destruction after it.
RoutineHandle StartMovieController::Stop()
{
    if (!active)
        return nullptr;
    if (skipText)
    {
        skipText->StopCoroutines();
        skipText->Stop();
    }
    StopVideo();
    if (subs)
        subs->Stop();
    active = false;
    StopWaitingVideoEnd();
    StopCurrentAnimation();
    UniversalAnalyticsController::instance().IntroEnded(skipped);
    // The fade goes down from the alpha reached so far, so stopping during the fade-in causes no
    // jump to full.
    const auto videoGroup = GroupOf(videoCanvas);
    currentAnimation =
        StartCoroutine(FadeGroups(videoGroup, GroupOf(subsCanvas), videoGroup ? videoGroup->alpha : 1.0f, 0.0f, canvasFade));
    return StartCoroutine(FadeOutAndGo(currentAnimation));
}

Routine StartMovieController::FadeOutAndGo(RoutineHandle fadeOut)
{
    co_await fadeOut;
    // Waits for the fade, as destroying the owner any earlier would cut it off.
    Destruct();
    co_await NextFrame();
}

void StartMovieController::StopCoroutines()
{
    StopWaitingVideoEnd();
    StopCurrentAnimation();
}

// Halts the routines of the parts and of this component before the owner is destroyed. Each part
// is optional and is tested first.
void StartMovieController::Destruct()
{
    if (skipText)
        skipText->StopCoroutines();
    if (videoPlayer)
        videoPlayer->StopCoroutines();
    if (subs)
        subs->Stop();
    StopCoroutines();
    engine::Destroy(OwnerRef());
}

}

template class engine::Registered<game::PhraseTiming>;
template class engine::Registered<game::IntroHintMeta>;
template class engine::Registered<game::IntroHints>;
template class engine::Registered<game::IntroTextController>;
template class engine::Registered<game::VideoPlayerController>;
template class engine::Registered<game::StartMovieController>;
