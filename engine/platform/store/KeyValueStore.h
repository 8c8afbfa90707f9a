#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlive the program, kept in `prefs.db`. Reads and writes go to memory, from any thread.
///
/// A key holds one value of one type: reading it as another type gives the fallback. Until Open, and after Close, the
/// store works in memory only. Trouble with the disk is logged and never thrown.
namespace Tavo::inline Engine::KeyValueStore {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Asks for the changes to be saved. Inside a frame that happens at its end, in one transaction, so that a save always
/// shows the end of some frame. Outside a frame this is Commit.
///
/// A frame's end only copies the changes: a thread of the store's writes them beside the next frame, whose end waits
/// for them if they have not yet landed. So a crash loses at most the frame that ended last and the one after it.
void Flush();
/// Whether the end of this frame commits: a flush has been asked for, no failed commit is waiting for its retry, and
/// the last frame's commit had landed as this frame began. The answer holds for the whole frame.
bool IsCommitDue();

// For the frame loop.

/// Replaces the values with those saved in the folder. A damaged file is moved aside, and the last good copy takes its
/// place. Throws IOError when another running copy of the program has the folder.
void Open(const std::filesystem::path& folder);
void BeginFrame();
void EndFrame();
/// Saves the changes at once and waits for the disk, after any commit of a frame still being written. What fails to
/// save is tried again at the end of later frames.
void Commit();
/// Commits, gives the folder up and forgets the values.
void Close();

}  // namespace Tavo::inline Engine::KeyValueStore
