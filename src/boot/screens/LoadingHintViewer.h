#pragma once

#include "core/Game.h"

namespace game
{
/// The line of tips on the main loading screen.
class LoadingHintViewer final : public Component
{
public:
    enum class HintCondition
    {
        None,
        /// Only for a player who could sign in to Facebook and hasn't.
        FacebookOff
    };

    struct Hint
    {
        int tag = 0;
        std::string text;
        HintCondition hintCondition = HintCondition::None;
    };

    static void Describe(Description<LoadingHintViewer>& d);
    /// Of a damaged file, the hints before the damage.
    static std::vector<Hint> ParseHints(const std::string& xml);

    /// Goes on from the hint that the last screen showed.
    void Init();

private:
    /// The build has no sign-in, so there is none to recommend.
    static bool IsSatisfyToCondition(HintCondition hintCondition) { return hintCondition == HintCondition::None; }

    void SetHint(int tag);
    std::vector<Hint> GetRandomHints(int count) const;
    Routine DisplayHints();

    /// -1 before the first hint of the run.
    static inline int currentTag = -1;
    Ref<Text> hintText;
    float timeForHint = 5.0f;
    int maxHintsAtOneTime = 3;
    std::vector<Hint> hintList;
};
}
