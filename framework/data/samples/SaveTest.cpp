#include "framework/data/samples/SaveTest.h"

#include "engine/base/Logger.h"
#include "framework/data/store/SaveData.h"

namespace Tavo::Sample {

namespace SaveData = Data::Persistent::SaveData;

void SaveTest::OnStarted() {
    SaveData::SetType(Data::Persistent::SaveType::Json);
    if (Action == TestType::Load) Load();
    if (Action == TestType::Save) Save();
}

void SaveTest::Save() {
    SaveData::Set("Player", MakeShared<PlayerData>());
    SaveData::Set("A", 4);
    SaveData::Set("B", "2");
    SaveData::Set("C", Security::cInt(2));
    SaveData::Save();
    Logger::Info("Save Success");
}

void SaveTest::Load() {
    SaveData::Get<Shared<PlayerData>>("Player");
    SaveData::Get("A", 0);
    SaveData::Get<std::string>("B");
    SaveData::Get("C", Security::cInt(0));
    Logger::Info("Load Success");
}

void SaveTest::Describe(TypeBuilder<SaveTest>& type) { type.Base<Script>().Field("Action", &SaveTest::Action); }

void SaveTest::EquipData::Describe(TypeBuilder<EquipData>& type) {
    type.Field("ID", &EquipData::ID).Field("Level", &EquipData::Level).Field("UpValue", &EquipData::UpValue);
}

void SaveTest::PlayerData::Describe(TypeBuilder<PlayerData>& type) {
    type.Field("NickName", &PlayerData::NickName)
        .Field("Level", &PlayerData::Level)
        .Field("Hp", &PlayerData::Hp)
        .Field("Money", &PlayerData::Money)
        .Field("Equips", &PlayerData::Equips)
        .Field("Type", &PlayerData::Type)
        .Field("Icon", &PlayerData::Icon)
        .Field("Pos", &PlayerData::Pos)
        .Field("Rot", &PlayerData::Rot);
}

}  // namespace Tavo::Sample
