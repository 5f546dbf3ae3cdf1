#pragma once

#include "engine/audio/AudioClip.h"
#include "level/status/AdditionComponent.h"

#include <map>

namespace game
{
class CellController;
class IceAlarmClockGemComponent;

/// Keeps the level's ice alarm clocks, hands them the player's moves, and keeps two freezes off one cell.
class IceAlarmClockOnLevelController final : public AdditionComponent
{
public:
    void Init() override;
    void OnChangingStart() override;
    void OnChangingEnd(bool success) override;
    void OnSuccessDoubleClick() override;
    void OnLevelEnd(bool success) override;
    bool OnCompleteBoard(const Ref<BoardController>& board) override;

    /// Of every board.
    int iceAlarmClocksCount() const { return static_cast<int>(listOfIceAlarmClocks.size()); }
    const std::vector<Ref<IceAlarmClockGemComponent>>& clocks() const { return listOfIceAlarmClocks; }

    void AddToList(const Ref<IceAlarmClockGemComponent>& clock);
    void DeleteFromList(const Ref<IceAlarmClockGemComponent>& clock);
    /// How many clocks have ever stood on that board.
    int GetTotalGeneratedIceAlarmClocksOnBoard(int boardId) const;

    bool IsCellBusy(const Ref<CellController>& cell) const;
    void AddToBusyList(const Ref<CellController>& cell);
    void DeleteFromBusyList(const Ref<CellController>& cell);
    void DeleteFromBusyListNextFrame(const Ref<CellController>& cell);

    /// Lets every other waiting clock ring without waiting for a quiet board; true when there was one.
    bool AllowExplodeToOtherIceAlarmClocks(const Ref<IceAlarmClockGemComponent>& caller);
    /// Plays the clip unless another freeze played it less than `minimumDelay` seconds ago.
    bool TryPlayFreezeFxSound(const AssetRef<AudioClip>& clip, float minimumDelay);

private:
    Routine FreeAfterFrame(Ref<CellController> cell);

    std::vector<Ref<IceAlarmClockGemComponent>> listOfIceAlarmClocks;
    std::vector<Ref<CellController>> busyCells;
    std::map<int, int> generatedIceAlarmClocks;
    std::optional<float> lastFxSoundPlayTime;
};
}
