#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// A widget that exists once.
template <class T, class TBase = UIBase>
class UIBaseOf : public TBase {
public:
    /// The one that was created last; null before any is.
    static Ref<T> Ins() { return Instance; }

    void OnCreated() override {
        TBase::OnCreated();
        Instance = dynamic_cast<T*>(this);
    }

private:
    static inline Ref<T> Instance;
};

}  // namespace Tavo::Game
