/*
 * Turns an animator's content data into states that point at each other by index, stopping with a
 * failure on the first entry that doesn't fit. One reader object holds the controller while it
 * grows: parameters come first, then states, then the transitions that refer to both. Conditions
 * are parsed from text into a parameter index, a comparison function and a number, so no names
 * need looking up to evaluate them. Each state's transition list ends up in the order of trying:
 * shared ones, its own, then the plain "next".
 */
#include "engine/animation/AnimatorController.h"

#include "engine/describe/Description.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace engine
{

namespace
{

// Gives each comparison functor an ordinary function with one signature, so that a condition can
// store it as a plain pointer.
template <class Compare>
bool Compares(float value, float operand)
{
    return Compare()(value, operand);
}

// Serves a single Read: the controller is a member because the helpers look up names in what has
// been read so far, and it is moved out at the end.
class ControllerReader
{
public:
    AnimatorController Read(const Data& data)
    {
        data.AllowOnly({"parameters", "states", "start", "transitions"});
        // Parameters must be complete before a transition is read, since ReadConditions stores
        // their indices.
        for (const auto& [name, value] : data["parameters"].Members())
            controller.parameters.push_back(ReadParameter(name, value));
        // States come without their transitions at first, because a transition may lead to a state
        // that is listed later. A null state is left out, so naming it as a target fails.
        for (const auto& [name, state] : data["states"].Members())
            if (!state.IsNull())
                controller.states.push_back(ReadState(name, state));
        if (controller.states.empty())
            data.Fail("an animator needs a state");

        for (const Data& entry : data["start"].Items())
            controller.entries.push_back(ReadTransition(entry));
        // Shared transitions go in before the states' own, which gives them precedence in the
        // order of trying.
        for (const Data& shared : data["transitions"].Items())
            AddSharedTransition(shared);
        for (auto& state : controller.states)
            AddOwnTransitions(state, data["states"][state.name]);
        // The move is needed because a member, unlike a local variable, would be copied on return.
        return std::move(controller);
    }

private:
    using Transition = AnimatorController::Transition;

    /// 2 is an int, 0.5 a float, false a bool; "trigger", "int", "float" and "bool" start at zero.
    static AnimatorController::Parameter ReadParameter(const std::string& name, const Data& value)
    {
        using Kind = AnimatorController::ParameterKind;
        static const std::map<std::string, Kind> kinds{
            {"float", Kind::Float}, {"int", Kind::Int}, {"bool", Kind::Bool}, {"trigger", Kind::Trigger}};
        if (value.IsString() && !kinds.contains(value.String()))
            value.Fail("a number, true, false, \"trigger\", \"int\", \"float\" or \"bool\" is expected");
        if (value.IsString())
            return {name, 0, kinds.at(value.String())};
        if (value.IsBool())
            return {name, static_cast<float>(value.Bool()), Kind::Bool};
        const float number = value.Float();
        // A whole number makes an int however it is written: 2.0 is an int, 2.5 a float. A float
        // parameter that begins at a whole number has to be declared as "float", and then begins
        // at 0.
        return {name, number, number == std::floor(number) ? Kind::Int : Kind::Float};
    }

    static AnimatorController::State ReadState(const std::string& name, const Data& data)
    {
        // "transitions", "next" and "fade" are accepted here but read later by AddOwnTransitions,
        // once all states have an index.
        data.AllowOnly({"clip", "speed", "pace", "tag", "next", "fade", "transitions", "behaviours"});
        AnimatorController::State state{name, name};
        state.tag = data.Has("tag") ? data["tag"].String() : name;
        // A state without a clip gets an empty one, so the pointer is set either way.
        state.clip = data["clip"].IsNull() ? std::make_shared<AnimationClip>() : data["clip"].As<AssetRef<AnimationClip>>();
        data.ReadIfPresent("speed", state.speed);
        data.ReadIfPresent("pace", state.pace);
        if (state.pace < 1)
            data["pace"].Fail("a pace is a whole number of steps, from 1");
        data.ReadIfPresent("behaviours", state.behaviours);
        return state;
    }

    // Gives an index, not a pointer, as that stays right when the controller is moved or copied.
    // It holds because no state is added or removed after the states have been read.
    size_t StateNamed(const Data& name) const
    {
        const auto found = std::ranges::find(controller.states, name.String(), &AnimatorController::State::name);
        if (found == controller.states.end())
            name.Fail(fmt::format("there is no state \"{}\"", name.String()));
        return static_cast<size_t>(found - controller.states.begin());
    }

    /// "click && !absorbed && Lives > 0"
    std::vector<AnimatorController::Condition> ReadConditions(const Data& data) const
    {
        static const std::map<std::string, bool (*)(float, float)> comparisons{
            {"==", Compares<std::equal_to<>>},   {"!=", Compares<std::not_equal_to<>>}, {"<", Compares<std::less<>>},
            {"<=", Compares<std::less_equal<>>}, {">", Compares<std::greater<>>},       {">=", Compares<std::greater_equal<>>}};

        std::vector<AnimatorController::Condition> conditions;
        std::istringstream words(data.String());
        // The classic locale keeps "0.5" readable with a point, whatever the global locale uses.
        words.imbue(std::locale::classic());
        for (std::string name; words >> name;)
        {
            // The flag doubles as the offset for substr: 1 skips the "!", 0 keeps the whole word.
            const bool negated = name.starts_with('!');
            const auto parameter =
                std::ranges::find(controller.parameters, NameHash(name.substr(negated)), &AnimatorController::Parameter::name);
            if (parameter == controller.parameters.end())
                data.Fail(fmt::format("there is no parameter \"{}\" (put spaces round operators)", name));
            // A bare name means "differs from 0" and a negated one "equals 0"; a comparison that
            // follows replaces both the function and the operand.
            auto& condition = conditions.emplace_back(AnimatorController::Condition{
                static_cast<size_t>(parameter - controller.parameters.begin()), comparisons.at(negated ? "==" : "!="), 0});

            std::string word;
            // A negated name takes no comparison: in "!Lives > 0" the ">" stays in word and is
            // refused below as not being "&&".
            if (words >> word && !negated && comparisons.contains(word))
            {
                // Emptying word matters at the end of the text: in "Lives > 0" the last read finds
                // nothing and leaves word as it was, and a leftover ">" would be reported as a
                // missing "&&".
                condition.holds = comparisons.at(std::exchange(word, ""));
                if (!(words >> condition.operand))
                    data.Fail("a number is expected after the comparison");
                words >> word;
            }
            if (!word.empty() && word != "&&")
                data.Fail(fmt::format("\"&&\" is expected in place of \"{}\"", word));
        }
        return conditions;
    }

    // Without "when", the transition waits for the state to reach normalised time 1; with it, the
    // conditions alone decide. An explicit "exitTime" overrides either default. "from" is left to
    // AddSharedTransition.
    Transition ReadTransition(const Data& data) const
    {
        data.AllowOnly({"name", "from", "to", "when", "exitTime", "fade"});
        Transition transition{StateNamed(data["to"])};
        if (data.Has("name"))
            transition.name = NameHash(data["name"].String());
        if (data.Has("when"))
            transition.conditions = ReadConditions(data["when"]);
        else
            transition.exitTime = 1;
        data.ReadIfPresent("exitTime", transition.exitTime);
        data.ReadIfPresent("fade", transition.fadeSeconds);
        return transition;
    }

    // Copies one transition into each state that "from" names, or into the states in general when
    // there is no "from".
    void AddSharedTransition(const Data& data)
    {
        const Transition transition = ReadTransition(data);
        if (data.Has("from"))
        {
            // A single name is wrapped in a list, so that both forms take the same path.
            for (const Data& from : data["from"].IsString() ? std::vector{data["from"]} : data["from"].Items())
                controller.states[StateNamed(from)].transitions.push_back(transition);
            return;
        }
        // Without a trigger to use up, a state would be entered from itself again in every step.
        const bool usesTrigger = std::ranges::any_of(transition.conditions, [this](const auto& condition) {
            return controller.parameters[condition.parameter].isTrigger();
        });
        // With states A, B and C and a transition to B, A and C get it; B gets it as well only if
        // a condition uses a trigger.
        for (size_t from = 0; from < controller.states.size(); ++from)
            if (usesTrigger || from != transition.to)
                controller.states[from].transitions.push_back(transition);
    }

    void AddOwnTransitions(AnimatorController::State& state, const Data& data) const
    {
        for (const Data& transition : data["transitions"].Items())
            state.transitions.push_back(ReadTransition(transition));
        // "next" is shorthand for an unnamed transition without conditions at exit time 1. It goes
        // last, so the listed transitions are tried before it. The state's "fade" applies to this
        // one alone.
        if (!data["next"].IsNull())
            state.transitions.push_back(
                {StateNamed(data["next"]), std::nullopt, {}, 1, data.Has("fade") ? data["fade"].Float() : 0});
    }

    AnimatorController controller;
};

}

// Instantiates the asset template for this type here, in one translation unit.
template class AssetKind<AnimatorController>;

AssetRef<AnimatorController> AnimatorController::Load(const AssetFile& file)
{
    return std::make_shared<AnimatorController>(Read(file.Json()));
}

AnimatorController AnimatorController::Read(const Data& data)
{
    return ControllerReader().Read(data);
}

}
