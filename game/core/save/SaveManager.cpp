#include "game/core/save/SaveManager.h"

#include "engine/platform/store/KeyValueStore.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Time.h"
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

    Frame::Subscribe(FrameStage::Saving, {this, &SaveManager::KeepMoment});
}

void SaveManager::Load() {
    _data = SaveSlotData::Load(SlotKey);
    if (!_data) _data = MakeShared<SaveSlotData>(SlotKey);
}

void SaveManager::SaveSync() {
    Test("Save", [this] { WriteState(); });
}

void SaveManager::WriteState() {
    if (const Ref<Game::Level> level = CurrentLevel()) {
        WorldMap::Ins()->SaveMap();
        if (const Ref<Train> train = Player()->Train()) train->SaveStackList();
        level->Info->Save();
    }
    _data->Save();
}

void SaveManager::KeepMoment() {
    // A few products a frame, so that no moment makes the text of thousands.
    constexpr int ProductsPreparedPerFrame = 100;
    if (const Ref<WorldMap> map = CurrentLevel() ? WorldMap::Ins() : nullptr)
        map->PrepareSave(ProductsPreparedPerFrame);
    // The frame after the next would leave the last moment more than a second behind: the commit lands by the end of
    // the next frame.
    const double now = Time::UnscaledElapsed();
    if (now - _lastMoment + 2 * Time::UnscaledDeltaTime() >= MomentInterval) SaveData::Save();
    // Whatever asked for this commit, it holds all of the game, or what it holds would not add up.
    if (!KeyValueStore::IsCommitDue()) return;
    _lastMoment = now;
    WriteState();
}

void SaveManager::SaveAndFlush() {
    SaveSync();
    SaveData::Save();
}

}  // namespace Tavo::Game
