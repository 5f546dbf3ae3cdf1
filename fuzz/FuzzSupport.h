#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Each fuzzer is a program of its own that feeds libFuzzer's inputs to one reader of the game's files.
// A reader may refuse an input with an exception of its own kind; anything else (a crash, a hang, a leak,
// undefined behaviour or a stray exception) is a fault in the reader.

namespace fuzz
{

/// The player's files go to a fresh folder, and the log keeps quiet about refused inputs.
void Prepare();
/// Also opens the game's bundles and a new game, for readers that look things up in the content.
void OpenGame();

inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}
