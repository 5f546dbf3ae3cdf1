#pragma once

// Components that fill a text from the language's tables.

#include "core/Game.h"
#include "locale/Locale.h"

namespace game
{
/// Shows a label when it is asked to.
class LocaleTagController : public Component
{
public:
    static void Describe(Description<LocaleTagController>& d);
    void Refersh();

    /// The object's own when the content names none.
    Ref<Text> text;
    std::string tag;
};

/// Shows a label from its start, provided that the bundles' texts are there by then.
class LocaleTextTagController final : public LocaleTagController
{
public:
    static void Describe(Description<LocaleTextTagController>& d);
    void OnStart() override { UpdateLocale(); }
    void UpdateLocale();

    /// For a built-in label, which needs no bundle.
    bool ignoreIsLoad = false;
};

/// Shows a text of any table, and unless `startOnly` follows a change of language.
class TextLocale final : public Component
{
public:
    static void Describe(Description<TextLocale>& d);
    void OnStart() override;
    void OnUpdate() override;
    /// The tag itself when the table has nothing for it.
    std::string Text() const;

    LocaleCategory category = LocaleCategory::Label;
    std::string tag;
    bool startOnly = false;
    Ref<engine::Text> textObj;
};

/// The passing notice that an object of the map cannot be changed.
class DontChangeLabelController final : public Component
{
public:
    static void Describe(Description<DontChangeLabelController>& d);
    void OnStart() override;

private:
    Routine Show();

    Ref<Text> text;
};

/// Fits a rectangle to the text on its object.
class TextAutoSize final : public Component
{
public:
    static void Describe(Description<TextAutoSize>& d);
    void OnStart() override { SetNativeSize(); }
    void OnUpdate() override;
    void SetNativeSize();

private:
    Ref<RectTransform> rect;
    bool autoWidth = false;
    bool autoHeight = false;
    bool startOnly = false;
};

/// Makes the process write numbers and dates the English way whatever the machine's settings, and goes.
class ChangeCultureInfo final : public Component
{
public:
    void OnWake() override;
};
}
