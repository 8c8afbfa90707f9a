#pragma once

#include "engine/assets/Asset.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/upgrade/UpgradeInfo.h"

namespace Tavo::Game {

/// Finds and parses tables, and keeps one record for each row class and prefix key for the whole run.
///
/// The prefix key sets the saved levels of one table apart: a level's own tables take its `SaveKey`. A table that
/// cannot be found is logged and gives a null record, and the forms that give rows then throw.
class UpgradeManager : public EntityBaseOf<UpgradeManager> {
public:
    using Table = Shared<TextAsset>;
    template <class T>
    using Predicate = typename UpgradeInfoOf<T>::Predicate;

    /// The table named like the row class: below the A/B test's folder, then in "Config/" + `assetPath`, then in
    /// "Config/" itself. Null when there is none.
    Table LoadAsset(const Type& dataType, const std::string& assetPath = {}) const;

    /// A record that exists already wins over the asset that is passed.
    Shared<UpgradeInfo> Load(const Table& textAsset, const Type& dataType, const std::string& prefixKey = {});
    /// The prefix key is also the folder to look in first.
    Shared<UpgradeInfo> Load(const Type& dataType, const std::string& prefixKey = {});
    Shared<UpgradeInfo> GetInfo(const Type& dataType, const std::string& prefixKey = {});
    Shared<UpgradeInfo> GetInfo(const Table& textAsset, const Type& dataType, const std::string& prefixKey = {}) {
        return Load(textAsset, dataType, prefixKey);
    }

    Shared<UpgradeData> GetData(const Type& dataType, int index, const std::string& prefixKey = {}) {
        return GetInfo(dataType, prefixKey)->GetData(index);
    }
    Shared<UpgradeData> GetData(const Table& textAsset, const Type& dataType, int index,
                                const std::string& prefixKey = {}) {
        return GetInfo(textAsset, dataType, prefixKey)->GetData(index);
    }
    const List<Shared<UpgradeData>>& GetDataList(const Type& dataType, const std::string& prefixKey = {}) {
        return GetInfo(dataType, prefixKey)->DataList;
    }
    const List<Shared<UpgradeData>>& GetDataList(const Table& textAsset, const Type& dataType,
                                                 const std::string& prefixKey = {}) {
        return GetInfo(textAsset, dataType, prefixKey)->DataList;
    }

    // The same by the row class T.

    template <class T>
    UpgradeInfoOf<T> Load(const std::string& prefixKey = {}) {
        return UpgradeInfoOf<T>(Load(TypeOf<T>(), prefixKey));
    }
    template <class T>
    UpgradeInfoOf<T> Load(const Table& textAsset, const std::string& prefixKey = {}) {
        return UpgradeInfoOf<T>(Load(textAsset, TypeOf<T>(), prefixKey));
    }
    template <class T>
    UpgradeInfoOf<T> GetInfo(const std::string& prefixKey = {}) {
        return UpgradeInfoOf<T>(GetInfo(TypeOf<T>(), prefixKey));
    }
    template <class T>
    UpgradeInfoOf<T> GetInfo(const Table& textAsset, const std::string& prefixKey = {}) {
        return Load<T>(textAsset, prefixKey);
    }

    template <class T>
    Shared<T> GetData(int index, const std::string& prefixKey = {}) {
        return GetInfo<T>(prefixKey).GetData(index);
    }
    template <class T>
    Shared<T> GetData(const Table& textAsset, int index, const std::string& prefixKey = {}) {
        return GetInfo<T>(textAsset, prefixKey).GetData(index);
    }
    template <class T>
    Shared<T> GetData(const Predicate<T>& predicate, const std::string& prefixKey = {}) {
        return GetInfo<T>(prefixKey).GetData(predicate);
    }
    template <class T>
    Shared<T> GetData(const Table& textAsset, const Predicate<T>& predicate, const std::string& prefixKey = {}) {
        return GetInfo<T>(textAsset, prefixKey).GetData(predicate);
    }
    template <class T>
    List<Shared<T>> GetDataList(const Predicate<T>& predicate = {}, const std::string& prefixKey = {}) {
        return GetInfo<T>(prefixKey).GetDataList(predicate);
    }
    template <class T>
    List<Shared<T>> GetDataList(const Table& textAsset, const Predicate<T>& predicate,
                                const std::string& prefixKey = {}) {
        return GetInfo<T>(textAsset, prefixKey).GetDataList(predicate);
    }
};

/// The row class of that name. Throws ArgumentError when none is registered.
const Type& RowClassNamed(std::string_view name);

}  // namespace Tavo::Game
