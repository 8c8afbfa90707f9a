#include "game/core/save/SaveManager.h"

#include "game/core/level/Level.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

using namespace Data::Persistent;

namespace {

constexpr const char* SlotKey = "SaveSlotData";

}  // namespace

void SaveManager::OnCreated() {
    EntityBaseOf::OnCreated();
    Load();
    ++LaunchCount;

    const Shared<GeneralSetting> setting = GetSetting<GeneralSetting>();
    Coin = sDecimal("Coin", setting->DefaultCoin);
    Diamond = sInt("Diamond", setting->DefaultDiamond);
    Key = sInt("Key", setting->DefaultKey);
}

void SaveManager::Load() {
    _data = SaveSlotData::Load(SlotKey);
    if (!_data) _data = MakeShared<SaveSlotData>(SlotKey);
}

void SaveManager::SaveSync() {
    Test("Save", [this] {
        BeforeSave();
        if (const Ref<Game::Level> level = CurrentLevel()) {
            WorldMap::Ins()->SaveMap();
            if (const Ref<Train> train = Player()->Train()) train->SaveStackList();
            level->Info->Save();
        }
        _data->Save();
    });
}

void SaveManager::SaveAndFlush() {
    SaveSync();
    SaveData::Save();
}

}  // namespace Tavo::Game
