#pragma once

#include <string>
#include <vector>

namespace packer
{
/// What is wrong with the cutscenes of the packs, once all of them load: a track whose name nothing bears, a clip that
/// its object cannot take, a dialog that seats one character twice, a character whose name has "_". Each message begins
/// with the file in its pack.
std::vector<std::string> CutsceneProblems(const std::vector<std::string>& packNames);
}
