/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back after a
 * change. Getters go through `ReadPreference`, setters and deletions through `ChangePreferences`,
 * which notes whether the values differ and then calls `Save`. A failed write leaves `unsaved`
 * set, so the next change or `Save` tries again. The shared state has no lock.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace engine
{
namespace
{
struct PreferenceFile
{
    // Empty until the first load, which makes the first comparison in `ThePreferences` fail and so
    // triggers it.
    std::filesystem::path path;
    nlohmann::json values;
    bool unsaved = false;
};

PreferenceFile& ThePreferences()
{
    static PreferenceFile file;
    // Compared on each access, so a changed data folder loads that folder's file; the assignment
    // below also resets `unsaved`.
    if (auto path = Application::persistentDataPath() / "preferences.json"; path != file.path)
    {
        // With exceptions off, malformed text yields a discarded value. That is no object, nor is
        // a root such as `[1]`, so both become an empty object. `values` is thus an object from
        // here on, as `values[key]` requires.
        auto stored = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, false);
        file = {std::move(path), stored.is_object() ? std::move(stored) : nlohmann::json::object()};
    }
    return file;
}

template <class T>
T ReadPreference(const std::string& key, bool (nlohmann::json::*hasType)() const noexcept, const T& defaultValue)
{
    const auto& values = ThePreferences().values;
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : defaultValue;
}

void ChangePreferences(const auto& change)
{
    auto& file = ThePreferences();
    const auto before = file.values;
    change(file.values);
    // Setting an equal value causes no write, but a write still owed from an earlier failure stays
    // owed.
    file.unsaved = file.unsaved || file.values != before;
    Preferences::Save();
}
}

bool Preferences::HasKey(const std::string& key)
{
    return ThePreferences().values.contains(key);
}

int Preferences::GetInt(const std::string& key, int defaultValue)
{
    return ReadPreference(key, &nlohmann::json::is_number_integer, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue)
{
    return ReadPreference(key, &nlohmann::json::is_number, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue)
{
    return ReadPreference(key, &nlohmann::json::is_string, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value)
{
    ChangePreferences([&](auto& values) { values[key] = value; });
}

void Preferences::SetFloat(const std::string& key, float value)
{
    ChangePreferences([&](auto& values) { values[key] = value; });
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    ChangePreferences([&](auto& values) { values[key] = value; });
}

void Preferences::DeleteKey(const std::string& key)
{
    ChangePreferences([&](auto& values) { values.erase(key); });
}

void Preferences::DeleteAll()
{
    ChangePreferences([](auto& values) { values.clear(); });
}

bool Preferences::Save()
{
    auto& file = ThePreferences();
    if (!file.unsaved)
        return true;
    try
    {
        // Invalid UTF-8 is replaced instead of making `dump` throw, which the handler below would
        // not catch. The flag falls only once the write has returned without throwing.
        Files::WriteAtomically(file.path, file.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        file.unsaved = false;
    }
    catch (const std::system_error& error)
    {
        Console::Error(error.what());
    }
    return !file.unsaved;
}
}
