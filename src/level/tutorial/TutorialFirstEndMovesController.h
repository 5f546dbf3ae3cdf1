#pragma once

#include "core/Game.h"

namespace game
{

class TutorialHintController;

/// Explains the first out-of-moves offer of the game, which is free.
class TutorialFirstEndMovesController
{
public:
    /// The next loss will be the game's first.
    static bool potentiallyAvailable();
    /// The loss that was just counted is the first.
    static bool canBeStarted();
    /// Opens the offer itself.
    static Routine StartActions();
    static void Init();
    static void StartNewGame();

private:
    static Ref<Image> SpawnAndInitTrainingBacking();
    static Routine ShowLimitationHint(Ref<TutorialHintController> hintController);
    static Routine ShowEndMovesHint(const Ref<TutorialHintController>& hintController);
    /// The window opens below `ceiling`, a world height.
    static Routine LaunchEndMovesAndWaitForClose(float ceiling);
    static Routine HideAndDestroy(Ref<Image> backing, Ref<TutorialHintController> hintController);
};

} // namespace game
