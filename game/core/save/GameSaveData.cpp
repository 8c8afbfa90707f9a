/*
 * Keeps a snapshot in a JSON file and writes it off the calling thread. `SaveAsync` puts a new
 * snapshot into `Data`, then hands a copy to a task that waits for the write before it. Each save
 * leaves a future behind for the next one to wait on.
 */
#include "game/core/save/GameSaveData.h"

#include <future>

#include "engine/base/Logger.h"
#include "engine/platform/system/Files.h"
#include "engine/platform/system/Folders.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/addons/markup/MarkupExtension.h"
#include "framework/data/json/JsonUtil.h"
#include "framework/runtime/profiling/StopwatchUtil.h"

namespace Tavo::Game {

namespace {

namespace JsonUtil = Data::Json::JsonUtil;
using Test::StopwatchUtil::TestOnce;
using UI::Markup::MarkupExtension::ToMarkup;

/// One snapshot on its way to the file.
struct PendingSave {
    // A copy, so that `Data` may be changed or replaced during the write.
    Shared<GameSaveData> Snapshot;
    std::filesystem::path Path;
    float CreateTime = 0;
    float SaveTime = 0;
    /// Writes take turns in the order in which they were asked for, so that the newest is the one that stays.
    std::future<void> Previous;
    std::promise<void> Ended;

    void Write() {
        // Leaving this function, by an error too, breaks the promise, which is all that the next write waits for.
        const std::promise<void> turn = std::move(Ended);
        // The first save has no predecessor, and waiting on an empty future is undefined. Unlike
        // `get`, `wait` does not throw for a broken promise, so a failed write does not fail the
        // next.
        if (Previous.valid()) Previous.wait();
        SaveTime = TestOnce([this] { Files::WriteAll(Path, JsonUtil::ToJson(Snapshot, true).value()); }, false);
    }

    std::string Report() const {
        return ToMarkup("[Save Async]\t", Color::Cyan()) + ToMarkup(" Create Time:", Color::Yellow()) +
               Value(CreateTime).ToString() + ToMarkup("\t Save Time:", Color::Yellow()) + Value(SaveTime).ToString() +
               " \t" + ToMarkup(Path.string(), Color::Gray());
    }
};

std::future<void> lastSave;

}  // namespace

std::filesystem::path GameSaveData::SavePath() { return Folders::Data() / "GameSaveData.save"; }

Shared<GameSaveData> GameSaveData::Load() {
    // Cleared first, so that a failed read does not leave the previous snapshot in place.
    Data = nullptr;
    try {
        if (std::filesystem::exists(SavePath()))
            Data = JsonUtil::ToObject<Shared<GameSaveData>>(Files::ReadAll(SavePath()));
    } catch (const std::exception&) {
        Logger::Info(ToMarkup("[Load Failed]", Color::Red()));
    }
    return Data;
}

void GameSaveData::CreateSaveData() { Data = MakeShared<GameSaveData>(); }

void GameSaveData::SaveAsync(Action onDone) {
    if (!NeedSave) return;

    // Shared by both steps: the promise cannot be copied, and `finish` reports the time that
    // `Write` measured.
    const auto save = std::make_shared<PendingSave>();
    save->CreateTime = TestOnce(&CreateSaveData, false);
    save->Snapshot = MakeShared<GameSaveData>(*Data);
    save->Path = SavePath();
    // Linked before the task starts, so the order of calls counts, not that of threads: of three
    // saves, the third waits for the second and the second for the first.
    save->Previous = std::exchange(lastSave, save->Ended.get_future());

    const auto finish = [save, onDone](std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
            Logger::Info(save->Report());
            if (onDone) onDone();
        } catch (const std::exception&) {
            Logger::Info(ToMarkup("[Save Failed]", Color::Red()));
        }
    };
    Tasks::Run([save] { save->Write(); }, finish);
}

void GameSaveData::Clear() { std::filesystem::remove(SavePath()); }

void GameSaveData::Describe(TypeBuilder<GameSaveData>& type) { type.Field("Time", &GameSaveData::Time); }

}  // namespace Tavo::Game
