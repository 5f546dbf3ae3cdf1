#pragma once

#include "engine/graph/NodeGraph.h"
#include "story/runner/CutsceneTransition.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class MissionNode;

/// A node of a day's mission graph: an input "prev" and an output "next", each with any number of links.
class BaseNode : public GraphNode
{
public:
    static void Describe(Description<BaseNode>& d);

    static constexpr const char* prevPort = "prev";
    static constexpr const char* nextPort = "next";

    BaseNode()
    {
        AddPort(prevPort, GraphPort::Kind::Input);
        AddPort(nextPort, GraphPort::Kind::Output);
    }

    /// A node without progress of its own counts as completed.
    virtual bool completed() const { return true; }
    virtual void SetCompleted(bool /*value*/) {}
};

/// A node that may open a cutscene once the mission before it is done.
class IOpeningCutsceneHolder
{
public:
    virtual bool TryGetOpeningCutscenePrefab(const MissionNode* previousMission,
                                             CutsceneTransitionInfo& openingCutscene) const = 0;

protected:
    ~IOpeningCutsceneHolder() = default;
};

/// One mission of the story: its stages, each a price in crystals and a cutscene, on one area of the map. Its progress
/// lives in the save under its id.
class MissionNode final : public BaseNode, public IOpeningCutsceneHolder
{
public:
    static void Describe(Description<MissionNode>& d);

    /// One stage of a mission.
    struct MissionStage
    {
        static void Describe(Description<MissionStage>& d);

        /// The tag of the stage's name in the chapter's mission names.
        std::string description;
        /// The price of starting it, in crystals.
        int value = 0;
        AssetRef<Template> cutscenePrefab;
    };

    /// Only the single opening cutscene is played; the list is kept for the content.
    static constexpr bool multipleOpeningCutscenesDisabled = true;

    bool completed() const override;
    /// Clearing it drops the whole record of the mission, its stage too.
    void SetCompleted(bool value) override;
    int currentStage() const;
    void SetCurrentStage(int stage);
    int count() const { return static_cast<int>(stages.size()); }
    bool isLastStage() const { return count() == currentStage() + 1; }
    int GetCurrentStageOrCompleted() const;
    /// The price of the next stage, the last stage's once all are played.
    int currentValue() const;
    /// None once every stage is played.
    AssetRef<Template> currentCutscene() const;
    bool hasCutscenes() const;
    /// The area it plays on.
    std::string map() const;
    /// The id, and for more than one stage "." and the stage being played from 1: "57.2".
    std::string nameForAnalytics() const;
    /// The localised name of the current stage, the last stage's once all are played.
    std::string GetDescription() const;
    void SetID(int value) { id = value; }
    int GetID() const { return id; }

    bool TryGetOpeningCutscenePrefab(AssetRef<Template>& openingCutscene) const;
    bool TryGetOpeningCutscenePrefab(const MissionNode* previousMission, CutsceneTransitionInfo& openingCutscene) const override;

    /// Unique over all chapters; the key of the mission's record in the save.
    int id = -1;
    TransitionType openingTransition = TransitionType::None;
    AssetRef<Template> openningCutscenePrefab;
    std::string blackoutTextLocaleTag;
    std::vector<AssetRef<Template>> openingCutscenesPrefabs;
    std::vector<MissionStage> stages{MissionStage()};
    /// Into the table of area names.
    int mapIndex = 0;
    AssetRef<Sprite> icon;
};

/// A cutscene placed between missions; it has no completion of its own.
class CutsceneNode final : public BaseNode, public IOpeningCutsceneHolder
{
public:
    static void Describe(Description<CutsceneNode>& d);

    /// True only when its info names a cutscene.
    bool TryGetOpeningCutscenePrefab(const MissionNode* previousMission, CutsceneTransitionInfo& openingCutscene) const override;

    std::optional<CutsceneTransitionInfo> cutsceneInfo;
};

}
