#include "playtest/script/Script.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cmath>

namespace playtest
{
namespace
{

using namespace engine;

/// The facings from the front round by the right, as a row shows them best.
constexpr std::array rowOfYaws{0.0f, 315.0f, 270.0f, 225.0f, 180.0f, 135.0f, 90.0f, 45.0f};
constexpr float spacing = 1.2f;
constexpr Color dusk{0.16f, 0.12f, 0.34f, 1};
/// The height that a sheet's camera looks at: about a figure's middle, when its feet stand on the sheet's origin.
constexpr float sheetMiddle = 0.6f;

/// The names of the sheets that these commands lay out.
constexpr std::array sheetNames{"Figures", "Lineup", "Cast"};

/// An empty scene at dusk, with a camera that takes in a row of that width. A sheet shown before goes, so that a script
/// can show one after another without the figures of the last showing through.
Ref<SceneObject> Sheet(const std::string& name, float rowWidth)
{
    for (const char* shown : sheetNames)
        if (const auto before = FindObject(shown))
            DestroyImmediate(before);
    const auto sheet = SceneObject::Create(name);
    const auto camera = SceneObject::Create("Camera", sheet)->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->backgroundColor = dusk;
    camera->orthographicSize = std::max(1.1f, rowWidth / 2 / (Screen::size().x / Screen::size().y));
    camera->Owner().SetPosition({0, sheetMiddle, -10});
    return sheet;
}

/// Puts an animator in a state, or sets one of its bools or triggers. False when it has neither of that name. A list
/// joined by commas does each in turn, and NAME=NUMBER sets a number: "CastAnimation=2,CastAnimated".
bool Pose(const Ref<Animator>& animator, const std::string& state)
{
    if (!animator || state.empty())
        return true;
    if (const auto comma = state.find(','); comma != std::string::npos)
        return Pose(animator, state.substr(0, comma)) && Pose(animator, state.substr(comma + 1));
    const auto parameters = animator->ParameterList();
    if (const auto equals = state.find('='); equals != std::string::npos)
    {
        const std::string name = state.substr(0, equals);
        if (std::ranges::none_of(parameters, [&name](const auto& parameter) { return parameter.name == NameHash(name); }))
            return false;
        animator->SetFloat(name, std::stof(state.substr(equals + 1)));
        return true;
    }
    if (std::ranges::any_of(parameters, [&state](const auto& parameter) { return parameter.name == NameHash(state); }))
        animator->SetBool(state, true);
    else if (animator->HasState(state))
        animator->Play(state);
    else
        return false;
    return true;
}

/// A flat character mirrors its picture for these yaws, as it does on the map.
constexpr float firstMirroredYaw = 1;
constexpr float lastMirroredYaw = 180;

/// Eight copies of a figure in a row, one for each facing, all in one state of their animator, or with one of its bools
/// set (such as Sit), or one of its triggers fired. A character drawn as a flat picture is mirrored as the facing asks.
void ShowFigures(Script& script, Arguments& arguments)
{
    const auto source = Assets::Find<SceneObject>(arguments.Word());
    if (!source || (!source->GetComponent<Figure>() && !source->GetComponent<SpriteRenderer>()))
        throw CommandFailed("there is no such figure");
    const std::string state = arguments.empty() ? "" : arguments.Word();
    const float alpha = arguments.empty() ? 1 : arguments.Number();
    const float rowWidth = spacing * static_cast<float>(rowOfYaws.size());

    const auto sheet = Sheet("Figures", rowWidth);

    for (std::size_t i = 0; i < rowOfYaws.size(); ++i)
    {
        const auto copy = Instantiate(source, sheet);
        copy->SetPosition({(static_cast<float>(i) + 0.5f) * spacing - rowWidth / 2, 0, 0});
        if (const auto figure = copy->GetComponent<Figure>())
        {
            figure->SetYaw(rowOfYaws.at(i));
            figure->color.a = alpha;
        }
        else
        {
            const auto picture = copy->GetComponent<SpriteRenderer>();
            picture->flipX = rowOfYaws.at(i) >= firstMirroredYaw && rowOfYaws.at(i) < lastMirroredYaw;
            picture->color.a = alpha;
        }
        if (!Pose(copy->GetComponent<Animator>(), state))
            throw CommandFailed("the figure's animator has no state or parameter " + state);
    }
    script.Step();
}

/// Several characters, read from the words of a command, and the parts ("+Part") and state that they are shown in.
struct Cast
{
    std::vector<Ref<SceneObject>> sources;
    std::vector<std::string> shownParts;
    std::string state;
};

Cast ReadCast(Arguments& arguments)
{
    Cast cast;
    while (!arguments.empty())
    {
        const std::string word = arguments.Word();
        if (word.starts_with('+'))
        {
            cast.shownParts.push_back(word.substr(1));
            continue;
        }
        if (word.find('/') == std::string::npos)
        {
            cast.state = word;
            break;
        }
        const auto source = Assets::Find<SceneObject>(word);
        if (!source || (!source->GetComponent<Figure>() && !source->GetComponent<SpriteRenderer>()))
            throw CommandFailed("there is no such character: " + word);
        cast.sources.push_back(source);
    }
    if (cast.sources.empty())
        throw CommandFailed("name at least one character");
    return cast;
}

/// A copy of a character on the sheet, facing that way. A character drawn as a flat picture mirrors it as the yaw asks.
void Place(const Cast& cast, const Ref<SceneObject>& source, const Ref<SceneObject>& sheet, Vec3 at, float yaw)
{
    const auto copy = Instantiate(source, sheet);
    copy->SetPosition(at);
    if (const auto figure = copy->GetComponent<Figure>())
    {
        figure->SetYaw(yaw);
        for (const std::string& part : cast.shownParts)
            if (figure->rig->HasPart(part))
                figure->SetPartShown(part, true);
    }
    else
        copy->GetComponent<SpriteRenderer>()->flipX = yaw >= firstMirroredYaw && yaw < lastMirroredYaw;
    // A member whose animator knows no such state keeps its own.
    Pose(copy->GetComponent<Animator>(), cast.state);
}

/// Several characters side by side, all in one facing and one state, to compare their heights, colours and outlines. A
/// word "+Part" shows the parts of that name on those who have them, as a costume or a prop does.
void ShowLineup(Script& script, Arguments& arguments)
{
    const float yaw = arguments.Number();
    const Cast cast = ReadCast(arguments);
    const float rowWidth = spacing * static_cast<float>(cast.sources.size());

    const auto sheet = Sheet("Lineup", rowWidth);

    for (std::size_t i = 0; i < cast.sources.size(); ++i)
        Place(cast, cast.sources.at(i), sheet, {(static_cast<float>(i) + 0.5f) * spacing - rowWidth / 2, 0, 0}, yaw);
    script.Step();
}

/// The map's usual zoom: an area's view takes in 5.4 units above and below its middle on a screen 720 pixels high.
constexpr float mapPixelsPerUnit = 720.0f / (2 * 5.4f);
/// Room for the tallest of the cast, the mentor in his hat (1.8 units), and a little air above him.
constexpr float sheetRowHeight = 2.0f;
constexpr float sheetFeetAboveRow = 0.1f;

/// A contact sheet: a column for each character and a row for each facing, at the map's usual zoom, so that a face that
/// reads here reads on the map. The screen takes the sheet's size.
void ShowCastSheet(Script& script, Arguments& arguments)
{
    const Cast cast = ReadCast(arguments);
    const float rowWidth = spacing * static_cast<float>(cast.sources.size());
    const float height = sheetRowHeight * static_cast<float>(rowOfYaws.size());
    Screen::SetSize(static_cast<int>(std::lround(rowWidth * mapPixelsPerUnit)),
                    static_cast<int>(std::lround(height * mapPixelsPerUnit)));

    // The sheet's camera takes in the row's width, and so the sheet's height on a screen of the sheet's shape.
    const auto sheet = Sheet("Cast", rowWidth);
    const float top = sheetMiddle + height / 2;

    for (std::size_t row = 0; row < rowOfYaws.size(); ++row)
    {
        const float feet = top - sheetRowHeight * static_cast<float>(row + 1) + sheetFeetAboveRow;
        for (std::size_t i = 0; i < cast.sources.size(); ++i)
            Place(cast, cast.sources.at(i), sheet, {(static_cast<float>(i) + 0.5f) * spacing - rowWidth / 2, feet, 0},
                  rowOfYaws.at(row));
    }
    script.Step();
}

const Commands figureCommands{
    {"figure", "BUNDLE/NAME [STATE [ALPHA]]",
     "shows a figure in its eight facings, in a state of its animator or with a parameter set", ShowFigures},
    {"lineup", "YAW BUNDLE/NAME|+PART... [STATE]",
     "shows characters side by side in one facing, in a state of their animators or with a parameter set", ShowLineup},
    {"sheet", "BUNDLE/NAME|+PART... [STATE]",
     "shows characters in all their facings at the map's usual zoom, a column each, and sizes the screen to them", ShowCastSheet},
};

}
}
