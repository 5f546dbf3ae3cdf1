/*
 * Spells out the folders of the built-in resources, each made from its parent, so that a changed
 * name carries through to the folders below it. The paths are relative and have no slash at the
 * end, which GetPath relies on when it joins them with a file name.
 */
#pragma once

#include <string>

namespace game
{
/// The folders of the build's resources, which are those under content/resources.
struct ResourceFolders
{
    // Adds one slash and checks nothing, so an empty folder gives a path that begins with a slash.
    static std::string GetPath(const std::string& folder, const std::string& fileName) { return folder + "/" + fileName; }

    struct UI
    {
        static std::string ui() { return "UI"; }
        static std::string sprites() { return ui() + "/Sprites"; }
        static std::string elements() { return ui() + "/Elements"; }
        static std::string buttons() { return ui() + "/Buttons"; }
        static std::string pointers() { return ui() + "/Pointers"; }
        static std::string windows() { return ui() + "/Windows"; }
        static std::string views() { return ui() + "/Views"; }
        static std::string bars() { return ui() + "/Bars"; }
        static std::string training() { return ui() + "/Training"; }
        static std::string debug() { return ui() + "/Debug"; }
        static std::string materials() { return ui() + "/Materials"; }
        static std::string canvas() { return ui() + "/Canvas"; }
        static std::string title() { return ui() + "/Title"; }

        struct Sprites
        {
            // The qualifier is needed: a bare sprites() would find this method itself and recurse
            // without end.
            static std::string sprites() { return UI::sprites(); }
            static std::string atlasses() { return sprites() + "/atalsses"; }
            static std::string cut() { return sprites() + "/cut"; }
            // Gives "UI/Sprites/cut/Bubbles", by way of cut() and sprites().
            static std::string bubbles() { return cut() + "/Bubbles"; }
            static std::string bank() { return cut() + "/bank"; }
        };

        struct Elements
        {
            static std::string elements() { return UI::elements(); }
            static std::string illustrations() { return elements() + "/Illustrations"; }
        };
    };
};
}
