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

/// The player's currencies and progress. It saves the running level on every pause, resume and quit.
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

    /// Runs first in every `SaveSync`: the moment to settle what is in flight and belongs to no record yet.
    Multicast<void()> BeforeSave;

    Shared<SaveSlotData> Data() const { return _data; }

    /// Reads the slot record.
    void Load();
    /// Writes the map, the train's load, the level's record and the slot record.
    void SaveSync();

    void OnCreated() override;
    void OnApplicationPause(bool) override { SaveAndFlush(); }
    void OnApplicationQuit() override { SaveAndFlush(); }

private:
    void SaveAndFlush();

    Shared<SaveSlotData> _data;
};

}  // namespace Tavo::Game
