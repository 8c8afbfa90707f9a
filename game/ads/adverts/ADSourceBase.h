#pragma once

#include <atomic>

#include "engine/base/object/Multicast.h"
#include "engine/base/value/Value.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::AD {

class ADLocationBase;

enum class ADLocationType { None = -1, Banner = 10, Interstitial = 20, RewardedVideo = 30, NativeAd = 40 };
TAVO_ENUM(ADLocationType, None, Banner, Interstitial, RewardedVideo, NativeAd)

/// Is told whether a request succeeded. It may be empty.
using Completion = Delegate<void(bool)>;

inline void Complete(const Completion& onDone, bool result) {
    if (onDone && !onDone.IsExpired()) onDone(result);
}

/// One advertising unit of a location.
class ADSourceBase : public Object {
public:
    std::string Key;  ///< Its location's.
    int Index = 0;    ///< In its location, from 1.
    Ref<ADLocationBase> Location;

    Multicast<void(bool)> OnInited;
    Multicast<void(bool)> OnLoaded;
    Multicast<void()> OnShowed;
    Multicast<void()> OnCloseed;
    Multicast<void(bool)> OnResult;

    std::atomic<bool> IsInited = false;
    std::atomic<bool> IsLoading = false;
    std::atomic<bool> IsShowing = false;  ///< Set only by a network's adapter.

    /// "RewardedVideo_Main", as of its first use.
    const std::string& Name() const {
        if (_name.empty()) _name = Value(Type()).ToString() + "_" + Key;
        return _name;
    }

    virtual ADLocationType Type() const = 0;
    virtual bool IsReady() const = 0;
    /// The first argument is the unit's identifier.
    virtual void Init(Arguments args) = 0;
    virtual void Load(Completion onDone = {}) = 0;
    virtual void Show(Completion onDone = {}) = 0;
    virtual void Close() = 0;

private:
    mutable std::string _name;
};

}  // namespace Tavo::AD
