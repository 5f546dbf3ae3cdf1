#include "playtest/script/Script.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace playtest
{
namespace
{

using namespace engine;

constexpr float lineupSpacing = 1.0f;
constexpr Color lineupDusk{0.16f, 0.12f, 0.34f, 1};
/// A flat character mirrors its picture for these yaws, as it does on the map.
constexpr float firstMirroredYaw = 1;
constexpr float lastMirroredYaw = 180;

/// Puts the animator of one member in a state, or sets one of its bools or triggers; a member without either keeps its own.
void Pose(const Ref<Animator>& animator, const std::string& state)
{
    if (!animator || state.empty())
        return;
    const auto parameters = animator->ParameterList();
    if (std::ranges::any_of(parameters, [&state](const auto& parameter) { return parameter.name == NameHash(state); }))
        animator->SetBool(state, true);
    else if (animator->HasState(state))
        animator->Play(state);
}

/// Several characters side by side, all in one facing and one state, to compare their heights, colours and outlines. A
/// character drawn as a flat picture stands among them, mirrored as the yaw asks. A word "+Part" shows the parts of that
/// name on those who have them, as a costume or a prop does.
void ShowLineup(Script& script, Arguments& arguments)
{
    const float yaw = arguments.Number();
    std::vector<Ref<SceneObject>> sources;
    std::vector<std::string> shownParts;
    std::string state;
    while (!arguments.empty())
    {
        const std::string word = arguments.Word();
        if (word.starts_with('+'))
        {
            shownParts.push_back(word.substr(1));
            continue;
        }
        if (word.find('/') == std::string::npos)
        {
            state = word;
            break;
        }
        const auto source = Assets::Find<SceneObject>(word);
        if (!source || (!source->GetComponent<Figure>() && !source->GetComponent<SpriteRenderer>()))
            throw CommandFailed("there is no such character: " + word);
        sources.push_back(source);
    }
    if (sources.empty())
        throw CommandFailed("name at least one character");
    const float rowWidth = lineupSpacing * static_cast<float>(sources.size());

    const auto sheet = SceneObject::Create("Lineup");
    const auto camera = SceneObject::Create("Camera", sheet)->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->backgroundColor = lineupDusk;
    camera->orthographicSize = std::max(1.1f, rowWidth / 2 / (Screen::size().x / Screen::size().y));
    camera->Owner().SetPosition({0, 0.6f, -10});

    for (std::size_t i = 0; i < sources.size(); ++i)
    {
        const auto copy = Instantiate(sources.at(i), sheet);
        copy->SetPosition({(static_cast<float>(i) + 0.5f) * lineupSpacing - rowWidth / 2, 0, 0});
        if (const auto figure = copy->GetComponent<Figure>())
        {
            figure->SetYaw(yaw);
            for (const std::string& part : shownParts)
                if (figure->rig->HasPart(part))
                    figure->SetPartShown(part, true);
        }
        else
            copy->GetComponent<SpriteRenderer>()->flipX = yaw >= firstMirroredYaw && yaw < lastMirroredYaw;
        Pose(copy->GetComponent<Animator>(), state);
    }
    script.Step();
}

const Commands lineupCommands{
    {"lineup", "YAW BUNDLE/NAME|+PART... [STATE]",
     "shows characters side by side in one facing, in a state of their animators or with a parameter set", ShowLineup},
};

}
}
