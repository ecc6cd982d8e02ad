#pragma once
// The folder that holds the program file; pictures, the drop sound and the help text
// are found below it.
#include <filesystem>

std::filesystem::path ProgrammaMap();
