#pragma once

#include <functional>
#include <string>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/saved/SavedScalar.h"
#include "game/core/upgrade/UpgradeData.h"

namespace Tavo::Game {

/// A table and the saved level that says which of its rows is in effect. The UpgradeManager makes and keeps these.
class UpgradeInfo : public Object {
public:
    std::string PrefixKey;
    /// The key of the level: "01_PlayerCapacityData".
    std::string SaveKey;
    /// The rows themselves are shared with the other records of the same table.
    List<Shared<UpgradeData>> DataList;
    Dictionary<int, Shared<UpgradeData>> DataDic;
    /// From 1. It may lie beyond a table that has lost rows.
    Data::Persistent::sInt Level;

    UpgradeInfo(const Type& dataType, List<Shared<UpgradeData>> rows)
        : DataList(std::move(rows)), _dataType(&dataType) {}

    /// Throws when two rows have one ID.
    void Init(const std::string& prefixKey);

    const Type& DataType() const { return *_dataType; }
    int Count() const { return DataList.Count(); }
    bool IsMaxLevel() const { return Level.Value() >= Count(); }
    bool CanUpgrade() const { return !IsMaxLevel() && Current()->CanUpgrade(); }

    /// By position; one beyond either end gives that end. Null for an empty table.
    Shared<UpgradeData> GetData(int index) const;
    /// By ID; throws MissingKeyError for an ID that no row has. The typed form gives the last row above the count.
    Shared<UpgradeData> operator[](int id) const { return DataDic[id]; }
    Shared<UpgradeData> Current() const { return GetData(Level.Value() - 1); }
    /// Null at the last level.
    Shared<UpgradeData> Next() const { return IsMaxLevel() ? nullptr : GetData(Level.Value()); }

    /// Pays the current row's price and goes up a level; false, with nothing changed, when it cannot.
    bool Upgrade();
    /// The same for free.
    bool ForceUpgrade();
    /// Back to level 1.
    void Clear() { Level.SetValue(1); }

private:
    const Type* _dataType;
};

/// A record seen with its rows as T. It is a handle, used like a Shared, and null for a record of another row class.
template <class T>
class UpgradeInfoOf {
public:
    using Predicate = std::function<bool(const T&)>;

    UpgradeInfoOf() = default;
    UpgradeInfoOf(std::nullptr_t) {}
    explicit UpgradeInfoOf(const Shared<UpgradeInfo>& record)
        : _record(record && record->DataType() == TypeOf<T>() ? record : nullptr) {}

    const UpgradeInfoOf* operator->() const { return this; }
    explicit operator bool() const { return bool(_record); }
    operator Shared<UpgradeInfo>() const { return _record; }
    bool operator==(const UpgradeInfoOf&) const = default;

    Data::Persistent::sInt& Level() const { return _record->Level; }
    int Count() const { return _record->Count(); }
    bool IsMaxLevel() const { return _record->IsMaxLevel(); }
    bool CanUpgrade() const { return _record->CanUpgrade(); }
    bool Upgrade() const { return _record->Upgrade(); }
    bool ForceUpgrade() const { return _record->ForceUpgrade(); }
    void Clear() const { _record->Clear(); }

    Shared<T> Current() const { return _record->Current().template As<T>(); }
    Shared<T> Next() const { return _record->Next().template As<T>(); }
    /// By ID; one above the count gives the last row.
    Shared<T> operator[](int id) const { return (*_record)[std::min(id, Count())].template As<T>(); }
    Shared<T> GetData(int index) const { return _record->GetData(index).template As<T>(); }

    /// The first row that matches, or null.
    Shared<T> GetData(const Predicate& predicate) const {
        const List<Shared<T>> rows = GetDataList(predicate);
        return rows.IsEmpty() ? nullptr : rows.Front();
    }

    /// All rows, without a predicate.
    List<Shared<T>> GetDataList(const Predicate& predicate = {}) const {
        List<Shared<T>> rows;
        for (const Shared<UpgradeData>& data : _record->DataList)
            if (const auto row = data.template As<T>(); !predicate || predicate(*row)) rows.Add(row);
        return rows;
    }

private:
    Shared<UpgradeInfo> _record;
};

}  // namespace Tavo::Game
