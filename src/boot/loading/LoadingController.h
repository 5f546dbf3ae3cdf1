#pragma once

#include "board/files/LevelType.h"
#include "core/Game.h"

namespace game
{

class LoadingScreen;

/// Takes the game from its scene to the next one behind a loading screen.
class LoadingController : public Component
{
public:
    ~LoadingController() override;

    /// Shows the loading screen at once, so that a scene that has just loaded stays covered.
    virtual void LoadingScreenStart();
    virtual Routine Disloading();
    virtual Routine LoadingScreenAppear();
    float GetTimeAppear() const;

    /// Loads a level by path or by number, or a scene by name. Level -1 and empty texts mean none.
    RoutineHandle Loading(LevelType levelType, int level, const std::string& sceneName, const std::string& levelPath,
                          bool continiousLoading, bool useTransitionScreen);

    static inline Ref<LoadingController> currentLoader;
    Ref<LoadingScreen> loadingScreen;
};

} // namespace game
