#pragma once

#include "core/Game.h"
#include "events/TypesOfEvents.h"
#include "map/LocationMapController.h"

#include <map>
#include <optional>
#include <vector>

namespace game
{

/// A queue of event icons beside the map's edge or its play button: each icon stands for an event the player may open,
/// the vault's among them. It slides away with the map's buttons, out by its own edge of the screen.
class MessageQuereController final : public Component
{
public:
    static void Describe(Description<MessageQuereController>& d);
    void OnWake() override;
    /// Takes its place among the map's queues, where none stands yet.
    void OnStart() override;
    void OnDestroy() override;

    /// Adds the icon of that kind, once; nothing for a kind without an icon.
    void AddToQuere(TypesOfEvents type);
    void RemoveFromQuere(TypesOfEvents type);
    bool Holds(TypesOfEvents type) const;
    /// The icons' taps: each opens what it stands for while the map takes taps.
    void OnIconClick(TypesOfEvents type);

    /// Slide in from, or out along, the direction, as far as the panel is wide. The direction is that of the left-hand
    /// queues; one at the screen's right-hand side goes the other way, out by its own edge.
    Routine Appear(float time, Vec3 direction);
    Routine Disappear(float time, Vec3 direction);
    /// Starts the next system letter and takes its icon away, unless the map's interface is blocked; none then.
    std::optional<RoutineHandle> RunSystemEventCoroutine();

    Vec2 getPosition() const;
    /// Wider than 25, it grows by the padding and the start's distance from the edge.
    Vec2 getSize() const;

    /// The icon template of each kind.
    std::map<TypesOfEvents, AssetRef<Template>> iconPrefs;
    /// Between the icons, and round the panel.
    float spacing = 170.0f;
    float paddingRight = 20.0f;
    /// Which of the map's queues it is.
    EventIconPosition position = EventIconPosition::Right;

private:
    void Arrange();
    /// Where the panel stands once slid out.
    Vec2 AwayPosition(Vec3 direction) const;
    Routine WaitForLetter();

    struct Icon
    {
        TypesOfEvents type;
        Ref<SceneObject> object;
    };
    std::vector<Icon> icons;
    Vec2 startPosition{0.0f};
    bool shown = true;
};

/// One icon of an event queue: its kind, and the tap that it hands to its queue.
class MessageQuereIcon final : public Component
{
public:
    static void Describe(Description<MessageQuereIcon>& d);
    void Click();

    TypesOfEvents type = TypesOfEvents::Empty;
};

}
