#pragma once

#include <string_view>

namespace Tavo::Game {

/// Small saved flags and numbers that need no record. Each setter flushes the store.
namespace SaveState {

bool GetBool(std::string_view key, bool defaultState = false);
void SetBool(std::string_view key, bool value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

}  // namespace SaveState

}  // namespace Tavo::Game
