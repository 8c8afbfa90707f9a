/*
 * Reads and writes single values in the store under prefixed keys. Getters hand the caller's
 * default to the store, while setters share one helper that writes and then flushes.
 */
#include "game/core/save/SaveState.h"

#include <string>

#include "framework/data/store/SaveData.h"

namespace Tavo::Game {

namespace SaveState {

namespace {

namespace SaveData = Data::Persistent::SaveData;

// Getters and setters must both build their keys here, or a value would be looked up under another
// key than it was written to: "Sound" becomes "GameState_Sound".
std::string Prefixed(std::string_view key) { return std::string("GameState_").append(key); }

void SetAndFlush(std::string_view key, auto value) {
    SaveData::SetValue(Prefixed(key), value);
    SaveData::Save();
}

}  // namespace

bool GetBool(std::string_view key, bool defaultState) { return SaveData::GetValue(Prefixed(key), defaultState); }

void SetBool(std::string_view key, bool value) { SetAndFlush(key, value); }

float GetFloat(std::string_view key, float defaultValue) { return SaveData::GetValue(Prefixed(key), defaultValue); }

void SetFloat(std::string_view key, float value) { SetAndFlush(key, value); }

int GetInt(std::string_view key, int defaultValue) { return SaveData::GetValue(Prefixed(key), defaultValue); }

void SetInt(std::string_view key, int value) { SetAndFlush(key, value); }

}  // namespace SaveState

}  // namespace Tavo::Game
