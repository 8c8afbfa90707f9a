#include "framework/data/store/SaveData.h"

#include "engine/platform/system/Folders.h"
#include "framework/data/store/SaveDataJson.h"
#include "framework/data/store/SaveDataPrefs.h"
#include "framework/data/store/SaveDataSerialization.h"
#include "framework/security/scrambled/Scrambled.h"

namespace Tavo::Data::Persistent::SaveData {
namespace {

struct State {
    State() {
        // The key-value back end must work without the folder; the others report its absence when they write.
        std::error_code ignored;
        std::filesystem::create_directories(SavePath, ignored);
    }

    const std::filesystem::path SavePath = Folders::Data() / "Save";
    SaveType Type = SaveType::Prefs;
    Security::cBool EncryptSave;
    std::shared_ptr<ISaveData> BackEnd;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

const std::filesystem::path& SavePath() { return TheState().SavePath; }

SaveType Type() { return TheState().Type; }

void SetType(SaveType type) {
    if (std::exchange(TheState().Type, type) != type) TheState().BackEnd = nullptr;
}

bool EncryptSave() { return TheState().EncryptSave; }
void SetEncryptSave(bool encrypt) { TheState().EncryptSave = encrypt; }

std::shared_ptr<ISaveData> CreateSaveDataInstance(SaveType type, bool encrypt) {
    switch (type) {
        case SaveType::Prefs: return std::make_shared<SaveDataPrefs>(encrypt);
        case SaveType::Json: return std::make_shared<SaveDataJson>(encrypt);
        case SaveType::Serialization: return std::make_shared<SaveDataSerialization>(encrypt);
    }
    return nullptr;
}

std::shared_ptr<ISaveData> Detail::SaveImpl() {
    State& state = TheState();
    if (!state.BackEnd) state.BackEnd = CreateSaveDataInstance(state.Type, state.EncryptSave);
    if (!state.BackEnd) throw InvalidOperationError("SaveData has no back end of this type.");
    return state.BackEnd;
}

}  // namespace Tavo::Data::Persistent::SaveData
