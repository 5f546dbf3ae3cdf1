#pragma once

#include "core/Game.h"
#include "level/tutorial/Remark.h"

#include <string>
#include <vector>

namespace game
{

/// Where and on what action a hint of the map's tutorials shows; its text is the locale's "Remarks" entry of that tag.
struct LocationMapRemarkMeta
{
    static void Describe(Description<LocationMapRemarkMeta>& d);

    int tag = 0;
    Remark::Position position = Remark::Position::none;
    Remark::ActionType actionType = Remark::ActionType::none;
};

/// The hints of the map's tutorials.
class LocationMapRemarks final : public SettingsAsset
{
public:
    static void Describe(Description<LocationMapRemarks>& d);

    /// The first hint of the tag; false and an empty one when there is none.
    bool TryGetRemark(int tag, LocationMapRemarkMeta& meta) const;

    std::string Name;
    std::vector<LocationMapRemarkMeta> Remarks;
};

/// A mission's texts in the old text tables.
struct LocationMissionText
{
    std::string name;
    std::vector<std::string> texts;
};

/// An area's texts in the old text tables; nothing on the map reads them any more.
struct LocationText
{
    std::string name;
    std::vector<std::string> talkText;
    std::vector<std::string> thought;
    std::vector<std::string> action;
    std::vector<std::string> script;
    std::vector<LocationMissionText> missions;
};

}
