#pragma once

#include <string>

#include "engine/render/texture/Texture2D.h"
#include "engine/scene/Script.h"
#include "framework/security/scrambled/Scrambled.h"

namespace Tavo::Sample {

/// Shows the JSON back end: at its start it switches the store to it, and saves or loads a player.
class SaveTest : public Script {
public:
    enum class TestType { Save = 1, Load = 2 };
    friend TAVO_ENUM(TestType, Save, Load)

    enum class PlayerType { Normal = 1, GameMaster = 2 };
    friend TAVO_ENUM(PlayerType, Normal, GameMaster)

    struct EquipData : Object {
        int ID = 0;
        int Level = 1;
        float UpValue = 1.5f;

        static void Describe(TypeBuilder<EquipData>& type);
    };

    struct PlayerData : Object {
        std::string NickName = "Player";
        int Level = 100;
        int Hp = 1000;
        Security::cInt Money = 99999;
        List<Shared<EquipData>> Equips = {MakeShared<EquipData>(), MakeShared<EquipData>()};
        PlayerType Type = PlayerType::Normal;
        Shared<Texture2D> Icon = MakeShared<Texture2D>(128, 128);
        Vector3 Pos{1, 2, 3};
        Quaternion Rot = Quaternion::Euler(100, 200, 360);

        static void Describe(TypeBuilder<PlayerData>& type);
    };

    TestType Action = TestType::Save;

    void OnStarted() override;
    void Save();
    void Load();

    static void Describe(TypeBuilder<SaveTest>& type);
};

}  // namespace Tavo::Sample
