#pragma once

#include <array>

#include "engine/base/containers/Dictionary.h"
#include "game/ads/ab/ABTestValueReference.h"
#include "game/ui/pages/UIFollowSceneObject.h"
#include "game/ui/pages/UIPage.h"

namespace Tavo::Game {

/// Owns the pages, one of each class, and the stack of those that are open; and the items that follow scene entities.
///
///     UI()->Show<UIShop>(this);
///
/// A page is looked for below the controller, and then as the template "UI/" + its class's name. Asking for one that
/// is nowhere does nothing.
class UIController : public EntityBaseOf<UIController> {
public:
    ABTestValueReference<Ref<RectTransform>> RootAbTest;  ///< If enabled, chooses `RootTrans`.
    Ref<Engine::Camera> Camera;
    Ref<Engine::Canvas> Canvas;
    Ref<RectTransform> RootTrans;  ///< The pages' parent; the controller itself if unset.
    Ref<Transform> AlwaysTrans;    ///< Lies over all pages.

    Ref<UIPage> Current;  ///< The page that last came to the top. It stays when the stack empties.
    Ref<UIPage> Last;
    Dictionary<const Type*, Ref<UIPage>> PageDic;
    List<Ref<UIPage>> PageStack;  ///< Bottom first.
    List<Ref<UIFollowSceneObject>> SceneItemList;

    void OnCreated() override;

    /// Opens the page on top, and with `hideLast` hides the one below until it is uncovered. For a page that is open,
    /// it closes those above it instead, and the arguments are dropped.
    void ShowWithHideLast(Ref<UIPage> page, bool hideLast, Arguments args = {});
    void ShowWithHideLast(const Type& pageType, bool hideLast, Arguments args = {});
    void Show(Ref<UIPage> page, Arguments args = {}) { ShowWithHideLast(page, true, args); }
    void Show(const Type& pageType, Arguments args = {}) { ShowWithHideLast(pageType, true, args); }

    /// Closes an open page, and brings back the one that is then on top.
    void Hide(Ref<UIPage> page);
    void Hide(const Type& pageType) { Hide(GetPage(pageType)); }
    /// Top first, and brings none back.
    void HideAllPage();
    /// Pages and items.
    void HideAll();

    Ref<UIPage> GetPage(const Type& pageType);
    /// Makes and registers a page from its template, unless one is registered.
    Ref<UIPage> PreLoad(const Type& pageType);
    void PreLoadAsync(const Type& pageType);
    /// Runs its creation step and deactivates it. The first page of a class stays the one that is used.
    void RegisterPage(Ref<UIPage> page);

    template <class TPage>
    void ShowWithHideLast(bool hideLast, const auto&... args) {
        ShowWithHideLast(TypeOf<TPage>(), hideLast, std::array<Value, sizeof...(args)>{Value(args)...});
    }
    template <class TPage>
    void Show(const auto&... args) {
        ShowWithHideLast<TPage>(true, args...);
    }
    template <class TPage>
    void Hide() {
        Hide(TypeOf<TPage>());
    }
    template <class TPage>
    Ref<TPage> GetPage() {
        return GetPage(TypeOf<TPage>()).template As<TPage>();
    }
    template <class TPage>
    Ref<TPage> PreLoad() {
        return PreLoad(TypeOf<TPage>()).template As<TPage>();
    }
    template <class TPage>
    void PreLoadAsync() {
        PreLoadAsync(TypeOf<TPage>());
    }

    /// Takes an item from the interface pool and shows it over the target.
    template <class TSceneItem>
    Ref<TSceneItem> ShowItem(Ref<TSceneItem> itemTemplate, Ref<EntityBase> target, Arguments args = {}) {
        return SpawnItem(itemTemplate, target, args).template As<TSceneItem>();
    }
    void Hide(Ref<UIFollowSceneObject> item);
    /// Those that pass, or all.
    void HideAllItem(const Delegate<bool(Ref<UIFollowSceneObject>)>& predicate = {});

    static void Describe(TypeBuilder<UIController>& type);

private:
    void ChooseRoot();
    void MakeCurrent(Ref<UIPage> page);
    Ref<UIPage> Registered(const Type& pageType) const;
    Ref<UIPage> SpawnPage(const Type& pageType, Ref<UIPage> pageTemplate);
    Ref<UIFollowSceneObject> SpawnItem(Ref<UIFollowSceneObject> itemTemplate, Ref<EntityBase> target, Arguments args);
};

}  // namespace Tavo::Game
