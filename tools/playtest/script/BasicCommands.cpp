/*
 * Drives the running game from single script lines: the functions take their arguments from left
 * to right, then act on the engine or print to the script's output, and a line that cannot be
 * carried out ends in CommandFailed. Keys and typed text are queued in the engine's input first
 * and then delivered by the script. Building the table at the end is what makes the commands
 * findable by name.
 */
#include "playtest/script/Script.h"

#include "boot/loading/SceneNames.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;

constexpr long long largestScreenSide = 8192;

void SetScreenSize(Script&, Arguments& arguments)
{
    const long long width = arguments.Integer();
    const long long height = arguments.Integer();
    // Checked on the wide integers, before the casts: 4294967297 is refused here, where an int
    // would have made it 1. The smaller side catches zero and negatives, as in "0 600".
    if (std::min(width, height) < 1 || std::max(width, height) > largestScreenSide)
        throw CommandFailed("no screen has that size");
    Screen::SetSize(static_cast<int>(width), static_cast<int>(height));
    // No frame is played here, so the layout is brought up to the new size at once for whatever
    // command follows.
    Canvas::ForceUpdateCanvases();
}

void SeedGenerators(Script&, Arguments& arguments)
{
    // The cast wraps, so a negative number is a seed too: -1 becomes 4294967295.
    const auto seed = static_cast<std::uint32_t>(arguments.Integer());
    Random::Play().Seed(seed);
    Random::Looks().Seed(seed);
    Random::Life().Seed(seed);
}

void BootGame(Script& script, Arguments&)
{
    const std::string firstScene = game::SceneNames::start;
    bool loaded = false;
    // Subscribed before the load, so that a scene that turns active at once is noticed too. It is
    // declared after the flag it writes to and so ends first.
    const Subscription watch = Scenes::OnActiveChanged().Subscribe([&loaded] { loaded = true; });
    Scenes::Load(firstScene);
    // The load gets this one step; if no scene has turned active by then, the command fails.
    script.Step();
    if (!loaded)
        throw CommandFailed("the scene " + firstScene + " did not load");
}

void AwaitObject(Script& script, Arguments& arguments)
{
    const std::string path = arguments.Rest();
    script.StepUntil([&path] { return static_cast<bool>(FindObject(path)); }, path);
}

// A hit on a part of the object, or on something that holds it, counts as its own and prints
// nothing; the click goes out whatever was hit.
void TapObject(Script& script, Arguments& arguments)
{
    const auto object = script.Find(arguments.Rest());
    const Vec2 point = script.ScreenPointOf(*object);
    // Not a failure: a script may well check that a covered button does nothing.
    if (const auto hit = EventSystem::Raycast(point); hit && !hit->IsWithin(*object) && !object->IsWithin(*hit))
        script.output() << "the tap on " << object->Path() << " lands on " << hit->Path() << '\n';
    script.Click(point);
}

void DragMouse(Script& script, Arguments& arguments)
{
    // Read in a statement of its own: C++ leaves the order of a call's arguments open, so two
    // reads inside the call might swap the ends.
    const Vec2 from = Script::ReadScreenPoint(arguments);
    script.Drag(from, Script::ReadScreenPoint(arguments));
}

void StrikeKey(Script& script, Arguments& arguments)
{
    const auto key = KeyFromName(arguments.Word());
    if (!key)
        throw CommandFailed("there is no such key");
    Input::QueueKey(*key, true);
    Input::QueueKey(*key, false);
    script.DeliverInput();
}

void TypeText(Script& script, Arguments& arguments)
{
    Input::QueueText(arguments.Rest());
    script.DeliverInput();
}

// Prints parents before children; an inactive object ends its whole branch, and a disabled text
// leaves the bare path.
void PrintTree(const SceneObject& object, std::ostream& output)
{
    if (!object.ActiveSelf())
        return;
    output << object.Path();
    if (const auto text = object.GetComponent<Text>(); text && text->Enabled())
        output << " \"" << text->text << '"';
    if (const auto text = object.GetComponent<TextMesh>(); text && text->Enabled())
        output << " \"" << text->text << '"';
    output << '\n';
    for (const auto& child : object.ChildList())
        PrintTree(*child, output);
}

void PrintScene(Script& script, Arguments&)
{
    for (const auto& root : Scenes::Roots())
        PrintTree(*root, script.output());
}

void SaveShot(Script&, Arguments& arguments)
{
    const auto file = std::filesystem::absolute(arguments.Rest());
    Files::WriteAtomically(file, Screen::Capture().EncodeToPng(), Files::Durability::Lazy);
}

void ShowTemplate(Script& script, Arguments& arguments)
{
    // One word only, since all that follows it is the parent's path, spaces included.
    const auto source = Assets::Find<SceneObject>(arguments.Word());
    if (!source)
        throw CommandFailed("there is no such template");
    // Its texts are filled in as a window's are when it opens.
    game::LocaleController::instance().InitAllLabels(
        Instantiate(source, arguments.empty() ? nullptr : script.Find(arguments.Rest())));
    script.Step();
}

// A name that another table has taken too throws while the program starts.
const Commands basicCommands{
    {"size", "W H", "sets the screen's size in pixels", SetScreenSize},
    {"seed", "S", "seeds the random generators", SeedGenerators},
    {"boot", "", "starts the game from its first scene", BootGame},
    {"wait", "FRAMES", "plays on; 60 frames are a second",
     [](Script& script, Arguments& arguments) { script.Step(arguments.Integer()); }},
    {"until", "PATH", "plays until an active object's path ends so; fails after 60 s", AwaitObject},
    {"tap", "PATH", "clicks the middle of the active object whose path ends so", TapObject},
    {"click", "X Y", "clicks a pixel, counted from the top left as in a shot",
     [](Script& script, Arguments& arguments) { script.Click(Script::ReadScreenPoint(arguments)); }},
    {"drag", "X Y X Y", "presses at one pixel, moves to the other and lets go", DragMouse},
    {"key", "NAME", "presses and releases a key: Escape, Return, Backspace, A, 1, F1, ...", StrikeKey},
    {"type", "TEXT", "types the rest of the line", TypeText},
    {"clock", "SECONDS", "moves the calendar",
     [](Script&, Arguments& arguments) { Calendar::Advance(TimeSpan::FromSeconds(static_cast<double>(arguments.Integer()))); }},
    {"tree", "", "prints the active objects' paths and texts", PrintScene},
    {"shot", "FILE.png", "saves a picture of the screen", SaveShot},
    {"show", "BUNDLE/NAME [PARENT]", "puts a copy of a template into the scene, to look at it", ShowTemplate},
};

}
}
