#pragma once

#include "framework/data/saved/SavedScalar.h"
#include "framework/data/saved/sObject.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The record of the save slot itself.
class SaveSlotData : public Data::Persistent::sObjectOf<SaveSlotData> {
public:
    SaveSlotData() = default;
    explicit SaveSlotData(std::string key) : sObjectOf(std::move(key)) {}
};

/// The player's currencies and progress. It saves the running level on every pause, resume and quit, and at the end of
/// every frame that commits the store, which it makes happen at least once a second of play: so each commit holds the
/// whole game as it stood at the end of one frame.
class SaveManager : public EntityBaseOf<SaveManager> {
public:
    Tavo::Data::Persistent::sDateTime RegisterTime{"RegisterTime", DateTime::UtcNow()};
    Tavo::Data::Persistent::sInt LaunchCount{"LaunchCount", 0};
    /// Kept by the offline earnings.
    Tavo::Data::Persistent::sDateTime LastExitTime{"LastExitTime", DateTime::UtcNow()};
    /// The level number reached.
    Tavo::Data::Persistent::sInt LevelIndex{"LevelIndex", 1};
    Tavo::Data::Persistent::sInt RandLevelIndex{"RandLevelIndex", 0};

    // Bound in the creation step, since their defaults come from the general settings.
    Tavo::Data::Persistent::sDecimal Coin;
    Tavo::Data::Persistent::sInt Diamond;
    Tavo::Data::Persistent::sInt Key;

    /// How many business blocks have been unlocked.
    Tavo::Data::Persistent::sInt BusinessBlockIndex{"BusinessBlockIndex", 0};

    Shared<SaveSlotData> Data() const { return _data; }

    /// Reads the slot record.
    void Load();
    /// Writes the map, the train's load, the level's record and the slot record.
    void SaveSync();

    /// Play between two commits, at most.
    static constexpr double MomentInterval = 1;

    void OnCreated() override;
    void OnApplicationPause(bool) override { SaveAndFlush(); }
    void OnApplicationQuit() override { SaveAndFlush(); }

private:
    void SaveAndFlush();
    void WriteState();
    /// Just before the store's commit at a frame's end.
    void KeepMoment();

    Shared<SaveSlotData> _data;
    double _lastMoment = 0;  ///< In unscaled play time.
};

}  // namespace Tavo::Game
