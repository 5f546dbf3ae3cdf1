/*
 * Holds the names by which code addresses animator parameters and states, and a component that
 * drives an animator by clicks. The constants are static and constexpr, so they need no object and
 * no separate definition. The component works on its own: it takes trigger names from the
 * animator's parameter list and not from these constants.
 */
#pragma once

#include "core/Game.h"
#include "engine/animation/AnimatorController.h"

namespace game
{

/// The animator parameters and states that code names, each hashed once, as the game is built.
struct AnimatorProperties
{
    // The quoted string is what gets hashed, and it can differ from the constant's name, as in the
    // small first letter here. An edit must keep the string as the animator has it.
    static constexpr NameHash IsMove{"isMove"};
    static constexpr NameHash IsRun{"isRun"};
    static constexpr NameHash IsIdle{"isIdle"};
    static constexpr NameHash IdleId{"IdleId"};
    static constexpr NameHash IsIdleOther{"isIdleOther"};
    static constexpr NameHash IsTalk{"isTalk"};
    static constexpr NameHash EmojiId{"EmojiId"};
    static constexpr NameHash ReadBook{"ReadBook"};
    static constexpr NameHash Sit{"Sit"};
    static constexpr NameHash Spoon{"Spoon"};
    static constexpr NameHash Lie{"Lie"};
    static constexpr NameHash Idle{"Idle"};
    static constexpr NameHash Staff{"Staff"};
    static constexpr NameHash CastSit{"CastSit"};
    static constexpr NameHash Wind{"Wind"};
    static constexpr NameHash CastStand{"CastStand"};
    // CastLong, CastLong2 and CastLong3 are three independent names; no number is added to a
    // shared stem, so a further variant needs its own constant.
    static constexpr NameHash CastLong{"CastLong"};
    static constexpr NameHash CastLong2{"CastLong2"};
    static constexpr NameHash Move{"Move"};
    static constexpr NameHash Down{"Down"};
    static constexpr NameHash Rotation{"Rotation"};
    static constexpr NameHash CastAnimated{"CastAnimated"};
    static constexpr NameHash CastAnimation{"CastAnimation"};
    static constexpr NameHash FinishCast{"FinishCast"};
    static constexpr NameHash IsNextStage{"isNextStage"};
    static constexpr NameHash MissCast{"MissCast"};
    static constexpr NameHash CastLong3{"CastLong3"};
    static constexpr NameHash Cast2Simple{"Cast2Simple"};
    static constexpr NameHash Cast2{"Cast2"};
    static constexpr NameHash IsCrystal{"isCrystal"};
    static constexpr NameHash IsCast{"isCast"};
    static constexpr NameHash ShowMirror{"ShowMirror"};
    static constexpr NameHash HideMirror{"HideMirror"};
    static constexpr NameHash Right{"Right"};
    static constexpr NameHash Mirror{"Mirror"};
    static constexpr NameHash LookMirror{"LookMirror"};
    static constexpr NameHash Preview{"Preview"};
    static constexpr NameHash Change{"Change"};
    static constexpr NameHash ChangeAnimated{"ChangeAnimated"};
    static constexpr NameHash Cancel{"Cancel"};
    static constexpr NameHash CastStart{"CastStart"};
    static constexpr NameHash CastEnd{"CastEnd"};
};

/// A testers' switch: each click fires every trigger of an animator and jumps its state to the end.
class ClickToChangeAnimatorState final : public Component
{
public:
    static void Describe(Description<ClickToChangeAnimatorState>& d);
    void OnUpdate() override;

    // Filled from content through Describe. While it is empty, OnUpdate returns before it looks at
    // the mouse.
    Ref<Animator> animator;
};

}
