#include "playtest/script/Script.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace playtest
{
namespace
{

using namespace engine;

/// The facings from the front round by the right, as a row shows them best.
constexpr std::array rowOfYaws{0.0f, 315.0f, 270.0f, 225.0f, 180.0f, 135.0f, 90.0f, 45.0f};
constexpr float spacing = 1.2f;
constexpr Color dusk{0.16f, 0.12f, 0.34f, 1};

/// Eight copies of a figure in a row, one for each facing, all in one state of their animator, or with one of its bools
/// set (such as Sit), or one of its triggers fired.
void ShowFigures(Script& script, Arguments& arguments)
{
    const auto source = Assets::Find<SceneObject>(arguments.Word());
    if (!source || !source->GetComponent<Figure>())
        throw CommandFailed("there is no such figure");
    const std::string state = arguments.empty() ? "" : arguments.Word();
    const float alpha = arguments.empty() ? 1 : arguments.Number();
    const float rowWidth = spacing * static_cast<float>(rowOfYaws.size());

    const auto sheet = SceneObject::Create("Figures");
    const auto camera = SceneObject::Create("Camera", sheet)->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->backgroundColor = dusk;
    camera->orthographicSize = std::max(1.1f, rowWidth / 2 / (Screen::size().x / Screen::size().y));
    camera->Owner().SetPosition({0, 0.6f, -10});

    for (std::size_t i = 0; i < rowOfYaws.size(); ++i)
    {
        const auto copy = Instantiate(source, sheet);
        copy->SetPosition({(static_cast<float>(i) + 0.5f) * spacing - rowWidth / 2, 0, 0});
        const auto figure = copy->GetComponent<Figure>();
        figure->SetYaw(rowOfYaws.at(i));
        figure->color.a = alpha;
        const auto animator = copy->GetComponent<Animator>();
        if (!animator || state.empty())
            continue;
        const auto parameters = animator->ParameterList();
        if (std::ranges::any_of(parameters, [&state](const auto& parameter) { return parameter.name == NameHash(state); }))
            animator->SetBool(state, true);
        else if (animator->HasState(state))
            animator->Play(state);
        else
            throw CommandFailed("the figure's animator has no state or parameter " + state);
    }
    script.Step();
}

const Commands figureCommands{
    {"figure", "BUNDLE/NAME [STATE [ALPHA]]",
     "shows a figure in its eight facings, in a state of its animator or with a parameter set", ShowFigures},
};

}
}
