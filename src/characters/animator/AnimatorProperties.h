#pragma once

#include "core/Game.h"

namespace game
{

/// The animator parameters and states that code names, hashed once.
struct AnimatorProperties
{
    static const int IsMove;
    static const int IsRun;
    static const int IsIdle;
    static const int IdleId;
    static const int IsIdleOther;
    static const int IsTalk;
    static const int EmojiId;
    static const int ReadBook;
    static const int Sit;
    static const int Spoon;
    static const int Lie;
    static const int Idle;
    static const int Staff;
    static const int CastSit;
    static const int Wind;
    static const int CastStand;
    static const int CastLong;
    static const int CastLong2;
    static const int Move;
    static const int Down;
    static const int Rotation;
    static const int CastAnimated;
    static const int CastAnimation;
    static const int FinishCast;
    static const int IsNextStage;
    static const int MissCast;
    static const int CastLong3;
    static const int Cast2Simple;
    static const int Cast2;
    static const int IsCrystal;
    static const int IsCast;
    static const int ShowMirror;
    static const int HideMirror;
    static const int Right;
    static const int Mirror;
    static const int LookMirror;
    static const int Preview;
    static const int Change;
    static const int ChangeAnimated;
    static const int Cancel;
    static const int CastStart;
    static const int CastEnd;
};

/// A testers' switch: each click fires every trigger of an animator and jumps its state to the end.
class ClickToChangeAnimatorState final : public Component
{
public:
    static void Describe(Description<ClickToChangeAnimatorState>& d);
    void OnUpdate() override;

    Ref<Animator> animator;
};

}
