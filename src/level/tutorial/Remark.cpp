/*
 * Builds tutorial remarks and looks up their texts in a table for the current language. The table
 * and its language are static, so every remark shares them; they fill on the first lookup and
 * again after a language change. The table is read from the folders above a designer's level when
 * one is set, then from the data folder, and failing both from the level bundle. Whatever its
 * source, a remark's text passes through the colour and spacing conversion in SetText.
 */
#include "level/tutorial/Remark.h"

#include "board/files/TileMapLevelLoader.h"
#include "board/files/XmlOperations.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"

#include <filesystem>

namespace game
{

namespace
{

constexpr std::string_view stressMark = "<color=#2A4F8BFF>";

std::string RemarksFileName()
{
    return "Remarks/" + LocaleController::instance().GetCurrentLocale() + "/Remarks.xml";
}

XmlRoot ReadRemarksBelow(const std::filesystem::path& folder)
{
    const auto file = folder / RemarksFileName();
    // With an error code the check does not throw: a folder that cannot be read counts as one
    // without the file.
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) ? XmlOperations::GetRootXMLExternal(file.string()) : XmlRoot();
}

}

Remark::Remark(const pugi::xml_node& property)
    : tag(StringFunctions::ParseNumber<int>(property.attribute("name").value()).value_or(0))
{
    auto fields = StringFunctions::Split(StringFunctions::ReplaceAll(property.attribute("value").value(), " ", ""), ';');
    // A short value gets empty fields, so the indexing below stays in range; surplus fields are
    // dropped.
    fields.resize(4);
    SetText(GetTextByTextTag(fields[0]));
    position = EnumFunctions::Parse<Position>(fields[1]);
    actionType = EnumFunctions::Parse<ActionType>(fields[2]);
    delay = StringFunctions::ParseNumber<float>(fields[3]).value_or(0.0f);
}

Remark::Remark(const std::string& textTag, Position position, ActionType actionType, float delay)
    : Remark(0, GetTextByTextTag(textTag), position, actionType, delay)
{
}

Remark::Remark(int tag, const std::string& text, Position position, ActionType actionType, float delay)
    : tag(tag), position(position), actionType(actionType)
{
    SetText(text);
    SetDelay(delay);
}

Remark::Remark(int tag, const std::string& text, const std::string& positionName, const std::string& actionName, float delay)
    : Remark(tag, text, EnumFunctions::Parse<Position>(positionName), EnumFunctions::Parse<ActionType>(actionName), delay)
{
}

void Remark::SetDelay(float seconds)
{
    delay = std::max(0.0f, seconds);
}

void Remark::InitRemarks()
{
    const Locale current = LocaleController::instance().locale;
    // An unset language differs from every real one, so the first call loads too. The language is
    // recorded even if the read finds nothing, so an empty table is not read again until the
    // language changes or ClearRemarks runs.
    if (std::exchange(locale, current) != current)
        remarks = ReadRemarks(GetRoot());
}

void Remark::ClearRemarks()
{
    remarks.clear();
    // Without this, InitRemarks would take the emptied table for a loaded one.
    locale.reset();
}

std::string Remark::GetTextByTextTag(const std::string& textTag)
{
    InitRemarks();
    const auto found = remarks.find(textTag);
    return found == remarks.end() ? "" : found->second;
}

Remark::Texts Remark::GetRemarks(std::string_view xml)
{
    return ReadRemarks(XmlOperations::GetRootXMLFromText(xml));
}

std::string Remark::ConversionColorInText(std::string text)
{
    text = StringFunctions::ReplaceAll(std::move(text), "[C]", stressMark);
    return Functions::ReplaceWithNonBreakingSpace(StringFunctions::ReplaceAll(std::move(text), "[/C]", "</color>"));
}

Remark::Texts Remark::ReadRemarks(const pugi::xml_node& root)
{
    Texts texts;
    // If a tag occurs twice, the later text wins.
    for (const auto& element : root.children("Remark"))
        texts[element.attribute("tag").value()] = XmlOperations::GetInnerText(element);
    return texts;
}

XmlRoot Remark::GetRoot()
{
    // A designer's level without texts of its own uses the game's.
    const std::string& levelPath = NavigationController::targetLevelPath;
    const XmlRoot external = levelPath.empty() ? XmlRoot() : GetRootExternal(levelPath);
    return external ? external : GetRootInBuild();
}

XmlRoot Remark::GetRootInBuild()
{
    const auto loader = TileMapLevelLoaderBuilder::Get(NavigationController::lastLevelType);
    return XmlOperations::GetRootXMLFromBundle(Bundles::Match3::levels(), loader->levelAssetDirectory() + RemarksFileName());
}

XmlRoot Remark::GetRootExternal(const std::string& levelPath)
{
    // The nearest folder wins: "/a/b/level" tries "/a/b", "/a" and "/". The root is its own
    // parent, so the condition is what ends the loop.
    for (std::filesystem::path folder = levelPath; folder.has_relative_path();)
    {
        folder = folder.parent_path();
        if (XmlRoot root = ReadRemarksBelow(folder))
            return root;
    }
    return GetRootInternal();
}

XmlRoot Remark::GetRootInternal()
{
    return ReadRemarksBelow(Application::dataPath());
}

}
