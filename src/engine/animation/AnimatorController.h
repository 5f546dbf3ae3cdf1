#pragma once

#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine
{

class Animator;

/// The name of an animator's state or parameter, as a number that is quick to compare. A text converts to it. It keeps the
/// beginning of its text as well, to be told by in messages.
class NameHash
{
public:
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name)
    {
        for (const char letter : name)
            value = (value ^ static_cast<unsigned char>(letter)) * 16777619u; // FNV-1a
        length = static_cast<std::uint8_t>(std::min(name.size(), sizeof(shown)));
        for (std::size_t i = 0; i < length; ++i)
            shown[i] = name[i];
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    friend constexpr bool operator==(NameHash a, NameHash b) { return a.value == b.value; }
    /// The text it was made from, cut at 27 letters.
    constexpr std::string_view text() const { return {shown, length}; }

private:
    std::uint32_t value = 2166136261u;
    std::uint8_t length = 0;
    char shown[27]{};
};

/// Attached to a state in content, and told when an animator enters or leaves it. All animators of a controller share it.
class StateMachineBehaviour
{
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A state machine whose states play clips. docs/animation.md gives the format.
class AnimatorController final : public Asset
{
public:
    enum class ParameterKind
    {
        Float,
        Int,
        Bool,
        /// A bool that the transition which uses it sets back.
        Trigger
    };

    struct Parameter
    {
        NameHash name;
        float value = 0;
        ParameterKind kind = ParameterKind::Float;

        bool isTrigger() const { return kind == ParameterKind::Trigger; }
    };

    struct Condition
    {
        std::size_t parameter;
        bool (*holds)(float value, float operand);
        float operand;
    };

    struct Transition
    {
        std::size_t to = 0;
        /// What code may ask a running transition for; none when the content gives it no name.
        std::optional<NameHash> name;
        std::vector<Condition> conditions;
        /// The normalised time that the state must have reached.
        float exitTime = 0;
        float fadeSeconds = 0;
    };

    struct State
    {
        std::string name;
        NameHash hash;
        NameHash tag;
        AssetRef<AnimationClip> clip;
        float speed = 1;
        /// Steps of the game to each of its own while it plays alone, as an animation's pace: for a figure's idling, which
        /// moves well under a pixel a step. A parameter that changes moves it on at once.
        int pace = 1;
        /// In the order in which they are tried, those shared between states first.
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    static constexpr const char* suffix = ".animator.json";
    static AssetRef<AnimatorController> Load(const AssetFile& file);
    static AnimatorController Read(const Data& data);

    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// They choose the state to begin in; it is the first when none applies.
    std::vector<Transition> entries;
    /// The names that code has set and the controller does not have, each told once.
    mutable std::vector<NameHash> unknownParametersTold;
};

}
