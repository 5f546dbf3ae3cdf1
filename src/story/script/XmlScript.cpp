/*
 * Maps the XML names of the legacy story scripts onto record fields and loads two of the root
 * documents. The records nest: a script holds stage lists, a stage list holds two command lists,
 * and each of those holds the commands that ActionScript describes. After-level missions hold
 * their commands directly. The strings are the names used in the content, so renaming a C++ field
 * is harmless while changing a string stops existing scripts from filling it.
 */
#include "story/script/XmlScript.h"

#include "core/log/Logger.h"
#include "core/xml/XmlScrptLoader.h"
#include "engine/describe/XmlRecord.h"
#include "map/LocationMapController.h"

namespace game
{

PointInArray ActionScript::pointInArray() const
{
    // Zero counts as not set: xU = 3 with yU = 0 still gives the cell (x, y). `parent` wins over
    // `mapName` as the area to search.
    if (xU != 0.0f && yU != 0.0f)
        return LocationMapController::GetPointInArrayAround(parent.empty() ? mapName : parent, Vec3(xU, yU, 0.0f), true);
    return PointInArray(x, y);
}

void ActionScript::DescribeXml(engine::XmlFields<ActionScript>& x)
{
    x.Attribute("Module", &ActionScript::module);
    x.Attribute("Action", &ActionScript::action);
    x.Element("name", &ActionScript::name);
    x.Element("targetName", &ActionScript::targetName);
    x.Element("emoji", &ActionScript::emoji);
    x.Element("body", &ActionScript::body);
    x.Element("x", &ActionScript::x);
    x.Element("y", &ActionScript::y);
    x.Element("xU", &ActionScript::xU);
    x.Element("yU", &ActionScript::yU);
    x.Element("radius", &ActionScript::radius);
    x.Element("value", &ActionScript::value);
    x.Element("boolValue", &ActionScript::boolValue);
    // Spelled so in the scripts that exist.
    x.Element("aditionalBoolValue", &ActionScript::additionalBoolValue);
    x.Element("id", &ActionScript::id);
    x.Element("resourceName", &ActionScript::resourceName);
    x.Element("parent", &ActionScript::parent);
    x.Element("mapName", &ActionScript::mapName);
    x.Element("parametr", &ActionScript::parametr);
    x.Element("tag", &ActionScript::tag);
    x.Element("animated", &ActionScript::animated);
    x.Element("seconds", &ActionScript::seconds);
    x.Element("text", &ActionScript::text);
    x.Element("rotation", &ActionScript::rotation);
    x.Element("folder", &ActionScript::folder);
    x.Element("rightCharacters", &ActionScript::rightCharacters);
    x.Element("leftCharacters", &ActionScript::leftCharacters);
    x.Element("zoom", &ActionScript::zoom);
}

void ActionScripts::DescribeXml(engine::XmlFields<ActionScripts>& x)
{
    x.Element("ActionScript", &ActionScripts::actionScript);
}

void ActionScriptsList::DescribeXml(engine::XmlFields<ActionScriptsList>& x)
{
    // A list without this attribute relies on the field's default of -1, which stands for every
    // stage.
    x.Attribute("CountOfAction", &ActionScriptsList::countOfAction);
    x.Element("MainActions", &ActionScriptsList::main);
    x.Element("PreStart", &ActionScriptsList::prestart);
}

void XmlScript::DescribeXml(engine::XmlFields<XmlScript>& x)
{
    x.Element("ActionScriptsList", &XmlScript::actionScriptsList);
    x.Element("OnComplete", &XmlScript::onComplete);
}

void MissionAfterLevel::DescribeXml(engine::XmlFields<MissionAfterLevel>& x)
{
    x.Attribute("id", &MissionAfterLevel::id);
    x.Attribute("idMax", &MissionAfterLevel::idMax);
    x.Element("ActionScript", &MissionAfterLevel::actionScript);
}

void XmlAfterLevelRoot::DescribeXml(engine::XmlFields<XmlAfterLevelRoot>& x)
{
    x.Element("Mission", &XmlAfterLevelRoot::missions);
}

std::optional<XmlScript> LegacyScriptLoader::LoadXML(const File& file)
{
    // A null asset is logged here and ends the load, so the loader and `file->name` below are
    // reached only with a real file.
    if (!file)
    {
        Logger::LogError("Не удалось загрузить xml script");
        return std::nullopt;
    }
    auto script = XmlScrptLoader::Load<XmlScript>(file);
    if (script)
        script->name = file->name;
    // Empty when the loader gave no script, so the caller has to test it.
    return script;
}

// Has no null check of its own; the description passed along names this kind of script to the
// shared loader.
std::optional<XmlAfterLevelRoot> LegacyScriptLoader::LoadAfterLevelXml(const File& file)
{
    return XmlScrptLoader::LoadDescribed<XmlAfterLevelRoot>(file, "after-level script");
}

}
