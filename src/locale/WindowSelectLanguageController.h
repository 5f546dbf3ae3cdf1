#pragma once

#include "locale/Locale.h"
#include "ui/system/WindowController.h"

namespace game
{
/// The languages that the player is offered, each under its own name for itself.
class LanguageNames final : public SettingsAsset
{
public:
    struct Language
    {
        static void Describe(Description<Language>& d);

        std::string name;
        Locale locale = Locale::en;
    };

    static void Describe(Description<LanguageNames>& d);

    std::vector<Language> languages;
};

/// A toggle for each language. Any choice closes all windows, whose texts would be in the old one.
class WindowSelectLanguageController final : public WindowController
{
public:
    static void Describe(Description<WindowSelectLanguageController>& d);
    void OnWake() override;

private:
    void SetHead() override {}
    void SetTasks() override {}

    void Choose(const Ref<SceneObject>& button, Locale language);

    AssetRef<LanguageNames> languageNames;
    Ref<SceneObject> languageButtonPrefab;
    Ref<SceneObject> buttonsGrid;
};
}
