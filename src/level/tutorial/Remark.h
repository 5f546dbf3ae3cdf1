#pragma once

#include <map>
#include <optional>
#include <string>

namespace pugi
{
class xml_node;
}

namespace game
{
class XmlRoot;
enum class Locale;

/// One text of a tutorial, with where and when it shows.
class Remark
{
public:
    using Texts = std::map<std::string, std::string>;

    enum class Position
    {
        none,
        down,
        in_taskwindow,
        middle,
        up
    };

    /// What the player must do to go on.
    enum class ActionType
    {
        none,
        click,
        match,
        mortarclick,
        mortarhit
    };

    /// Reads a property of a level file's layer of tutorial markers: "text tag; position; action; delay".
    explicit Remark(const pugi::xml_node& property);
    Remark(const std::string& textTag, Position position, ActionType actionType, float delay);
    Remark(int tag, const std::string& text, Position position, ActionType actionType, float delay);
    Remark(int tag, const std::string& text, const std::string& positionName, const std::string& actionName, float delay);

    /// Loads the texts of the current language, unless they are there.
    static void InitRemarks();
    static void ClearRemarks();
    /// Empty for a tag that the table lacks.
    static std::string GetTextByTextTag(const std::string& textTag);
    /// The texts of a remarks file, by tag.
    static Texts GetRemarks(std::string_view xml);
    /// Turns "[C]…[/C]" into the colour of stressed words, and keeps "!" and "?" with the word before them.
    static std::string ConversionColorInText(std::string text);

    void SetText(const std::string& value) { text = ConversionColorInText(value); }
    void SetDelay(float seconds);

    /// The step that it belongs to.
    int tag = 0;
    std::string text;
    Position position = Position::none;
    ActionType actionType = ActionType::none;
    /// Seconds between the board's coming to rest and the step.
    float delay = 0.0f;

private:
    static Texts ReadRemarks(const pugi::xml_node& root);
    static XmlRoot GetRoot();
    static XmlRoot GetRootInBuild();
    /// Looks in every folder above a designer's level file.
    static XmlRoot GetRootExternal(const std::string& levelPath);
    static XmlRoot GetRootInternal();

    static inline Texts remarks;
    /// The language of `remarks`; none until they are loaded.
    static inline std::optional<Locale> locale;
};

}
