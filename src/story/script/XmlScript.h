#pragma once

#include "core/Game.h"
#include "story/script/ActionScript.h"

#include <optional>

namespace game
{

/// A list of legacy commands.
struct ActionScripts
{
    static void DescribeXml(engine::XmlFields<ActionScripts>& x);

    std::vector<ActionScript> actionScript;
};

/// The commands of one stage of a mission.
struct ActionScriptsList
{
    static void DescribeXml(engine::XmlFields<ActionScriptsList>& x);

    /// The stages of the mission done when it runs; -1 for every stage.
    int countOfAction = -1;
    ActionScripts main;
    /// Run only in the pass before the stage.
    ActionScripts prestart;
};

/// An older form of a mission's story, as XML commands. No content of the game uses it; it is kept readable and runnable.
struct XmlScript
{
    static constexpr const char* rootName = "XmlScript";
    static void DescribeXml(engine::XmlFields<XmlScript>& x);

    std::vector<ActionScriptsList> actionScriptsList;
    ActionScripts onComplete;
    /// The asset's name, not read from the XML.
    std::string name;
};

/// Commands run after a match-3 level, for the missions of an id range.
struct MissionAfterLevel
{
    static void DescribeXml(engine::XmlFields<MissionAfterLevel>& x);

    int id = 0;
    int idMax = 0;
    std::vector<ActionScript> actionScript;
};

struct XmlAfterLevelRoot
{
    static constexpr const char* rootName = "XmlRoot";
    static void DescribeXml(engine::XmlFields<XmlAfterLevelRoot>& x);

    std::vector<MissionAfterLevel> missions;
};

/// The XML form of a global action's need of figures of a name.
struct CharacterCountXml
{
    static void DescribeXml(engine::XmlFields<CharacterCountXml>& x);

    std::string name;
    int count = 0;
};

/// A script with its area, points and characters. Nothing reads it beyond its loader.
struct GloabalActionParamters
{
    static void DescribeXml(engine::XmlFields<GloabalActionParamters>& x);

    std::string mapName;
    std::string script;
    std::vector<PointInArray> points;
    std::vector<CharacterCountXml> characters;
};

struct MissionGlobal
{
    static void DescribeXml(engine::XmlFields<MissionGlobal>& x);

    int id = 0;
    int idMax = 0;
    std::vector<GloabalActionParamters> scripts;
};

struct DayGlobalText
{
    static void DescribeXml(engine::XmlFields<DayGlobalText>& x);

    int number = 0;
    std::vector<GloabalActionParamters> scripts;
    std::vector<MissionGlobal> missions;
};

struct XmlGlobalRoot
{
    static constexpr const char* rootName = "XmlRoot";
    static void DescribeXml(engine::XmlFields<XmlGlobalRoot>& x);

    std::vector<DayGlobalText> days;
};

/// The loaders of the legacy records: each reports a missing asset in its own words and gives no record for a fault.
struct LegacyScriptLoader
{
    using File = AssetRef<TextAsset>;

    /// The script's name is set to the asset's.
    static std::optional<XmlScript> LoadXML(const File& file);
    static std::optional<XmlAfterLevelRoot> LoadAfterLevelXml(const File& file);
    static std::optional<XmlGlobalRoot> LoadGlobalXml(const File& file);
};

}
