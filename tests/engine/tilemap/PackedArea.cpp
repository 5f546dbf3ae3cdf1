/*
 * Sets up a private copy of the manor fixtures in a folder of its own, lets a test change files in
 * it, and runs the real packer over it. The constructor must copy the fixtures first, since Write
 * and Pack work on that copy.
 */
#include "PackedArea.h"

#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace engine
{
namespace
{

std::filesystem::path ProgramFolder()
{
    // The link names the running program itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The checkout's fixtures, found upwards from the program, which the build puts below the checkout.
std::filesystem::path FixtureBundle()
{
    for (auto folder = ProgramFolder(); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "tests/fixtures/manor"))
            return folder / "tests/fixtures/manor";
    throw std::runtime_error("tests/fixtures/manor is not above the test program");
}

}

PackedArea::PackedArea()
{
    std::filesystem::create_directories(folder.path() / "content");
    std::filesystem::copy(FixtureBundle(), folder.path() / "content/manor", std::filesystem::copy_options::recursive);
    // The 1 replaces a value already set, so the cache goes below this folder for the whole
    // process.
    setenv("XDG_CACHE_HOME", (folder.path() / "cache").c_str(), 1);
    Application::SetDataPath(folder.path() / "data");
}

void PackedArea::Write(const std::string& file, const std::string& text) const
{
    Files::WriteAtomically(folder.path() / "content/manor" / file, text);
}

std::string PackedArea::Pack() const
{
    const std::string command = fmt::format("'{1}' '{0}/content' '{0}/data' 2>'{0}/errors'", folder.path().native(),
                                            (ProgramFolder() / "packer").native());
    // The packer must fail exactly when it writes errors: even a warning from a successful run
    // breaks the expectation.
    const bool failed = std::system(command.c_str()) != 0;
    const std::string errors = Files::Read(folder.path() / "errors").value_or("");
    EXPECT_EQ(failed, !errors.empty());
    return errors;
}

}
