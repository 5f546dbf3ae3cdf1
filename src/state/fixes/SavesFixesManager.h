#pragma once

#include "state/fixes/SaveFix.h"

namespace game
{

/// Chooses the fixes that the save needs, and runs each once, at its moment of the start.
class SavesFixesManager final : public GameCommandsManagerOf<SaveFix>
{
public:
    static SavesFixesManager& instance();

    void LoadFromResources();
    void LoadFromBundles();
    void ReloadAll();
    void LoadCommands(const AssetRef<SavesFixes>& savesFixes);
    /// A fix that fails stays unrecorded, and the others still run.
    Routine RunCommandsForMoment(RemoteCommandMoment moment) override;

private:
    std::vector<AssetRef<SaveFix>> alreadyExecutedFixesInSession;
    bool isRunning = false;
    bool loadedFromResources = false;
    bool loadedFromBundles = false;
};

}
