#pragma once

#include "game/ads/adverts/ADSourceBase.h"

namespace Tavo::AD {

/// A named placement. It passes its sources' events on, and shows the first of them that is ready.
class ADLocationBase : public Object {
public:
    std::string Key;
    List<Shared<ADSourceBase>> Sources;

    Multicast<void(bool)> OnInited;
    Multicast<void(bool)> OnLoaded;
    Multicast<void()> OnShowed;
    Multicast<void()> OnClosed;
    Multicast<void(bool)> OnResult;

    /// Throws unless a source is ready.
    ADLocationType Type() const { return CurrentSource()->Type(); }

    virtual bool IsReady() const { return CurrentSource() != nullptr; }
    virtual bool IsShowing() const;
    /// The first that is ready, or null.
    virtual Shared<ADSourceBase> CurrentSource() const;

    /// Makes a source for each unit of the ADLocationParam that is the first argument; without one it does nothing.
    virtual void Init(Arguments args);
    /// `onDone` hears from every source.
    virtual void Load(Completion onDone = {});
    /// With no source ready it loads them all and shows the first that succeeds. If none does, `onDone` is not called.
    virtual void Show(Completion onDone = {});
    virtual void Close();

protected:
    virtual Shared<ADSourceBase> NewSource() const = 0;
};

template <std::derived_from<ADSourceBase> TSource>
class ADLocationBaseOf : public ADLocationBase {
protected:
    Shared<ADSourceBase> NewSource() const override { return MakeShared<TSource>(); }
};

/// A handler that raises an event of `owner`, as that event then stands, for as long as the owner lives.
template <class... TArgs>
Delegate<void(TArgs...)> RelayTo(Object& owner, const Multicast<void(TArgs...)>& event) {
    return {&owner, [&event](TArgs... args) { event(args...); }};
}

}  // namespace Tavo::AD
