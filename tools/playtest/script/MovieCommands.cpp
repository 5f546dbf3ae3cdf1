/*
 * Builds the intro's scene for the reel command and saves what is on the screen as numbered
 * pictures for the record command. ShowReel creates the camera, the painting and the title, and
 * hands them to an IntroReel, which works out the whole picture anew from its own clock on each
 * update. RecordPictures knows nothing of the reel: it captures the screen and steps the script in
 * turn, so it records whatever is running.
 */
#include "playtest/script/Script.h"

#include "engine/animation/Ease.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

#include <filesystem>

namespace playtest
{

using namespace engine;

/// The intro until its cutscene is made: the camera pans over the painting of the manor at dusk, and the title art fades in
/// over it. It keeps its own time, so the same steps always give the same pictures.
class IntroReel final : public Component
{
public:
    static constexpr float length = 30.0f;

    static void Describe(Description<IntroReel>&) {}
    void OnUpdate() override;

    // OnUpdate uses all of these without a check, so they must be filled before the first update.
    Ref<Camera> camera;
    Ref<SpriteRenderer> painting;
    Ref<CanvasGroup> title;
    Ref<SceneObject> logo;
    Ref<CanvasGroup> logoGroup;

private:
    // Moves on at the end of OnUpdate, so the first update draws the moment 0.
    float seconds = 0.0f;
};

namespace
{
constexpr int picturesPerSecond = 30;
constexpr float paintingOpensIn = 2.5f;
constexpr float panEnds = 21.0f;
constexpr float titleFadesIn = 18.0f;
constexpr float titleFadeSeconds = 3.0f;
constexpr float logoFadesIn = 20.0f;
constexpr float logoFadeSeconds = 2.0f;
constexpr float logoSettles = 26.0f;
constexpr float closingSeconds = 2.5f;
/// The camera shows the painting's whole height at first and comes a little closer as it goes.
constexpr float closerAtTheEnd = 0.93f;
// The logo starts at 1 - 0.08 = 0.92 of its size and grows to full size.
constexpr float logoGrowth = 0.08f;

/// The part of a stretch of time that has passed, from 0 to 1.
float Through(float seconds, float start, float duration)
{
    // The title's fade starts at 18 and lasts 3 seconds, so at 19.5 it gives 0.5. The duration
    // must not be zero.
    return Clamp01((seconds - start) / duration);
}

void ShowReel(Script& script, Arguments&)
{
    Scenes::LoadEmpty("IntroReel");
    const auto paintingSprite = Assets::Find<Sprite>("map/manor_garden");
    const auto titleArt = Assets::Find<SceneObject>("resources/UI/Loading/ManorCover");
    if (!paintingSprite || !titleArt)
        throw CommandFailed("the build lacks the manor's painting or the title art");

    const auto reel = SceneObject::Create("IntroReel")->AddComponent<IntroReel>();
    reel->camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    reel->camera->backgroundColor = Color{0, 0, 0, 1};
    reel->painting = SceneObject::Create("Painting")->AddComponent<SpriteRenderer>();
    reel->painting->sprite = paintingSprite;
    // Puts the painting's middle at the origin wherever its pivot is, as the pan counts on that. A
    // pivot in the bottom left corner of a 10 by 6 painting gives (-5, -3).
    const Vec2 offCentre = (paintingSprite->pivot() - Vec2(0.5f)) * paintingSprite->size();
    reel->painting->Owner().SetLocalPosition(Vec3(offCentre, 0.0f));

    const auto cover = Instantiate(titleArt);
    reel->title = cover->GetOrAddComponent<CanvasGroup>();
    reel->logo = cover->Find("Logo");
    if (!reel->logo)
        throw CommandFailed("the title art has no logo");
    reel->logoGroup = reel->logo->GetOrAddComponent<CanvasGroup>();
    // Sets up the opening picture by hand, so that the canvases are laid out with the right values
    // before the first step.
    reel->OnUpdate();
    Canvas::ForceUpdateCanvases();
    script.Step();
}

void RecordPictures(Script& script, Arguments& arguments)
{
    const float seconds = arguments.Number();
    const std::filesystem::path folder = std::filesystem::absolute(arguments.Rest());
    // Written as a negation so that a length that is not a number is refused too.
    if (!(seconds > 0.0f) || folder.empty())
        throw CommandFailed("record wants a length in seconds and a folder");
    std::filesystem::create_directories(folder);
    const int pictures = static_cast<int>(std::lround(seconds * picturesPerSecond));
    for (int picture = 1; picture <= pictures; ++picture)
    {
        // The capture comes before the step, so 00001.png shows the state in which the command
        // began. A length of 2.5 seconds gives 75 pictures.
        Files::WriteAtomically(folder / fmt::format("{:05}.png", picture), Screen::Capture().EncodeToPng(),
                               Files::Durability::Lazy);
        script.Step(Time::stepsPerSecond / picturesPerSecond);
    }
}

const Commands movieCommands{
    {"reel", "", "shows the intro's pictures: a pan over the painting of the manor, then the title", ShowReel},
    {"record", "SECONDS FOLDER", "plays on, and saves 30 pictures a second into FOLDER as 00001.png and on", RecordPictures},
};
}

void IntroReel::OnUpdate()
{
    const float halfHeight = painting->sprite->size().y / 2.0f;
    const float pan = Evaluate(Ease::InOutSine, Through(seconds, 0.0f, panEnds));
    camera->orthographicSize = halfHeight * Lerp(1.0f, closerAtTheEnd, pan);
    const float halfWidth = camera->orthographicSize * Screen::aspect();
    // Half the distance that the camera can travel without showing anything beyond the painting's
    // sides. If the view is wider than the painting this is 0, and the camera stays in the middle.
    const float reach = std::max(0.0f, painting->sprite->size().x / 2.0f - halfWidth);
    // Sinking by this much keeps the view's lower edge on the painting's. With a half height of 5
    // the view ends at 4.65, so the camera goes down by 0.35.
    const float lowest = halfHeight - camera->orthographicSize;
    camera->Owner().SetLocalPosition(Vec3(Lerp(-reach, reach, pan), -lowest * pan, -10.0f));

    const float opening = Evaluate(Ease::OutSine, Through(seconds, 0.0f, paintingOpensIn));
    painting->color = Color{opening, opening, opening, 1.0f};
    // The painting goes once the title has fully faded in, at 21 seconds, which is also when the
    // pan ends. It must not come back while the title fades out.
    painting->Owner().SetActive(seconds < titleFadesIn + titleFadeSeconds);

    const float titleIn = Evaluate(Ease::InOutSine, Through(seconds, titleFadesIn, titleFadeSeconds));
    // Runs over the last 2.5 seconds, from 27.5 to 30, and takes the title's alpha back to 0.
    const float closing = Evaluate(Ease::InOutSine, Through(seconds, length - closingSeconds, closingSeconds));
    title->alpha = titleIn * (1.0f - closing);
    // The backdrop comes first and the logo after it, so that the two never show through each other.
    logoGroup->alpha = Evaluate(Ease::InOutSine, Through(seconds, logoFadesIn, logoFadeSeconds));
    const float growth = Evaluate(Ease::OutSine, Through(seconds, logoFadesIn, logoSettles - logoFadesIn));
    logo->SetLocalScale(Vec3(1.0f - logoGrowth + logoGrowth * growth));
    seconds += Time::UnscaledDelta();
}

}

template class engine::Registered<playtest::IntroReel>;
