/*
 * Gathers the state of game, farm and renderer into one JSON text for whoever reads the playtest's
 * output. `StateReport` lays out the top level and calls `PutFarm` only when there is a train.
 * Both write through `Report`, where nested lambdas mirror the nesting of the JSON, so members
 * appear in the order of the calls.
 */
#include "tests/playtest/farm/StateReport.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "framework/data/json/text/JsonWriter.h"
#include "game/core/app/AppManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/guide/Guide.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/ui/pages/UIPage.h"
#include "tests/playtest/Session.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

// Wraps the JSON writer so that the start and end of an object or array are always written as a
// pair. The overloads choose the form: callables become objects, points become arrays, and other
// values go to the writer as they are.
class Report {
public:
    // Valid only inside an object, that is, within a callable given to `Put`.
    void Put(std::string_view name, const auto& value) {
        _json.WritePropertyName(name);
        Put(value);
    }

    /// A function stands for the object whose members it puts.
    template <class T>
    void Put(const T& value) {
        if constexpr (std::invocable<T>) {
            _json.WriteObjectStart();
            value();
            _json.WriteObjectEnd();
        } else {
            _json.Write(value);
        }
    }

    // As a non-template it wins over the general `Put` for points, so (3, 4.5) comes out as [3,
    // 4.5].
    void Put(Vector2 point) {
        PutEach(std::array{point.X, point.Y}, [this](float axis) { Put(axis); });
    }

    // `put` writes the item itself, and may write nothing to leave it out, as the guides and "at"
    // do below.
    void PutEach(const auto& items, const auto& put) {
        _json.WriteArrayStart();
        for (const auto& item : items) put(item);
        _json.WriteArrayEnd();
    }

    void PutEach(std::string_view name, const auto& items, const auto& put) {
        _json.WritePropertyName(name);
        PutEach(items, put);
    }

    const std::string& Text() const { return _json.ToString(); }

private:
    Data::Json::JsonWriter _json;
};

// Needs a train, since the capacity is read from it, and an open object to add its members to.
void PutFarm(Report& report) {
    report.Put("position", Farm::TrainPosition());
    report.PutEach("body", Farm::BodyCorners(), [&](Vector2 corner) { report.Put(corner); });
    report.Put("load", Farm::Load());
    report.Put("capacity", Farm::Train()->Capacity);
    report.Put("ground", WorldMap::Ins()->ProductList.Count());
    report.Put("storage", [&] {
        for (const auto& stock : ProductManager::Ins()->GetInfoList())
            if (stock->TypeData->ShowInStorage) report.Put(stock->Key, stock->Count);
    });
    report.Put("upgrades", [&] {
        for (const auto& upgrade : Farm::Upgrades()) report.Put(upgrade->DataType().Name(), upgrade->Level.Value());
    });
    // Lists the keys of completed guides only.
    report.PutEach("guides", Guide::GuideDic.Values(), [&](const Ref<Guide>& step) {
        if (step->IsComplete()) report.Put(step->Key);
    });
    report.PutEach("areas", Farm::Areas(), [&](const Ref<WorldMapArea>& area) {
        report.Put([&] {
            report.Put("locked", !area->IsUnlock());
            report.Put("centre", Farm::OnGround(area->Position()));
            report.Put("size", area->AreaSize);
            report.Put("progress", Farm::ProgressOf(*area));
            // Counts the mask's fully transparent pixels: 30 with alpha 0 among 100 give 30, not a
            // share.
            report.Put("worked", std::ranges::count(area->TextureManager->MaskPixels, 0, &Color32::A));
            // An area whose fence has no size gets no "fence" member at all, so readers must allow
            // for its absence. Otherwise it is two corners, such as [[0, 0], [4, 2]].
            if (const Rect fence = Farm::FenceOf(*area); fence.Size() != Vector2::Zero())
                report.PutEach("fence", std::array{fence.Min(), fence.Max()},
                               [&](Vector2 corner) { report.Put(corner); });
        });
    });
    report.Put("buildings", [&] {
        for (const auto& building : Farm::Buildings()) report.Put(building->GetType().Name(), Farm::PlaceOf(*building));
    });
    report.PutEach("at", Farm::Buildings(), [&](const Ref<BuildingBase>& building) {
        if (Farm::IsTrainAt(*building)) report.Put(building->GetType().Name());
    });
}

/// The process's resident memory now, in megabytes.
double ResidentMegabytes() {
    // The first two numbers in the file are the total and the resident size, both in pages. If it
    // cannot be read, both stay 0 and so does the result. With pages of 4096 bytes, 25600 resident
    // ones make 100 megabytes.
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

std::string StateReport(const Session& session) {
    Report report;
    report.Put([&] {
        report.Put("time", session.Time());
        report.Put("phase", Value(AppManager::Ins()->GamePhase).ToString());
        report.Put("page", Farm::Page() ? Farm::Page()->GetType().Name() : "");
        report.Put("coins", Farm::Coins());
        report.Put("diamonds", SaveManager::Ins()->Diamond.Value());
        if (Farm::Train()) PutFarm(report);
        report.Put("drawCalls", Graphics::Stats().DrawCalls);
        report.Put("triangles", Graphics::Stats().Triangles);
        report.Put("objects", Scene::ObjectCount());
        report.Put("memory", ResidentMegabytes());
        // Milestones not yet reached are missing here rather than zero.
        report.Put("firsts", [&] {
            for (const auto& [name, time] : session.Firsts().Times()) report.Put(name, time);
        });
    });
    // Returned by value, so the text outlives `report`.
    return report.Text();
}

}  // namespace Tavo::Playtest
