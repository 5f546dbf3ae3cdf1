#pragma once

#include <string>

namespace engine
{
/// Small values that outlive the save, in "preferences.json" of the player's folder. Every change is written at once.
/// A key that holds another type reads as the default; a damaged file reads as empty.
class Preferences
{
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes again what could not be written when it changed. False when the file still lags behind.
    static bool Save();
};
}
