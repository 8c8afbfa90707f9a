/*
 * Runs pages as a stack and the items that follow scene objects as a list. A page is looked up by
 * type in the registry, then in the hierarchy, and is otherwise spawned from a template in the
 * resources. Showing a page pushes it, and hiding it brings back the one below. Items come from
 * the pool and return to it, independently of the stack.
 */
#include "game/ui/pages/UIController.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

namespace {

// A type named PageShop gives UI/PageShop, so a template has to be stored under its page type's
// name.
std::string TemplatePathOf(const Type& pageType) { return "UI/" + pageType.Name(); }

}  // namespace

void UIController::OnCreated() {
    EntityBaseOf::OnCreated();
    // The root has to be settled first, since the pages below it are registered next. Pages
    // elsewhere under the controller are just switched off here; GetPage can still find them
    // later.
    ChooseRoot();
    for (const auto& page : GetComponentsInChildren<UIPage>(true)) page->GetSceneObject()->SetActive(false);
    for (const auto& page : RootTrans->GetComponentsInChildren<UIPage>(true)) RegisterPage(page);
}

void UIController::ChooseRoot() {
    if (RootAbTest.EnableAbTest) {
        RootTrans = RootAbTest.GetValue();
        for (const auto& row : RootAbTest.List)
            if (row.RefValue && row.RefValue != RootTrans) row.RefValue->GetSceneObject()->SetActive(false);
        if (RootTrans) RootTrans->GetSceneObject()->SetActive(true);
    }
    // The controller's own rect serves when neither the test nor the authored field gives a root.
    if (!RootTrans) RootTrans = Rect;
}

void UIController::ShowWithHideLast(Ref<UIPage> page, bool hideLast, Arguments args) {
    if (!page) return;
    // A page that is already open is uncovered and not shown anew, and the arguments are not used.
    // With A, B and C open, asking for A hides C and then B. If it is on top already, nothing
    // happens.
    if (const int index = PageStack.IndexOf(page); index >= 0) {
        for (int i = PageStack.Count() - 1; i > index; --i) Hide(PageStack[i]);
        return;
    }

    if (hideLast && !PageStack.IsEmpty()) PageStack.Back()->Hide();
    page->Show(args);
    PageStack.Add(page);
    MakeCurrent(page);
}

void UIController::ShowWithHideLast(const Type& pageType, bool hideLast, Arguments args) {
    ShowWithHideLast(GetPage(pageType), hideLast, args);
}

void UIController::Hide(Ref<UIPage> page) {
    if (!PageStack.Contains(page)) return;
    page->Hide();
    PageStack.Remove(page);
    if (PageStack.IsEmpty()) return;

    const Ref<UIPage> top = PageStack.Back();
    // The page below was either hidden when another opened over it, and is shown again with empty
    // arguments, or it stayed open and just gets RestoreShow.
    if (top->PageSate == UIPageSate::Hide)
        top->Show({});
    else
        top->RestoreShow();
    MakeCurrent(top);
}

void UIController::MakeCurrent(Ref<UIPage> page) { Last = std::exchange(Current, page); }

void UIController::HideAllPage() {
    // Works from the top on a copy, so changes to the stack during a page's Hide do not disturb
    // the loop. It bypasses the controller's own Hide, which would show each lower page again just
    // before hiding it.
    for (auto open = PageStack; !open.IsEmpty();) {
        const Ref<UIPage> page = open.PopBack();
        page->Hide();
        PageStack.Remove(page);
    }
}

void UIController::HideAll() {
    HideAllPage();
    HideAllItem();
}

Ref<UIPage> UIController::Registered(const Type& pageType) const {
    const auto* page = PageDic.Find(&pageType);
    return page ? *page : nullptr;
}

Ref<UIPage> UIController::GetPage(const Type& pageType) {
    if (const auto page = Registered(pageType)) return page;
    // The chosen root is searched before the controller's whole tree, so its variant of a page
    // wins. A find is registered, which makes the next lookup direct.
    for (const Ref<Transform>& root : {Ref<Transform>(RootTrans), Trans}) {
        if (const auto page = root->GetComponentInChildren(pageType, true).As<UIPage>()) {
            RegisterPage(page);
            return page;
        }
    }
    return PreLoad(pageType);
}

Ref<UIPage> UIController::PreLoad(const Type& pageType) {
    if (const auto page = Registered(pageType)) return page;
    return SpawnPage(pageType, Resources::Load<UIPage>(TemplatePathOf(pageType)));
}

void UIController::PreLoadAsync(const Type& pageType) {
    if (Registered(pageType)) return;
    const auto request = Resources::LoadAsync(TemplatePathOf(pageType), TypeOf<UIPage>());
    // The type is kept by address, as in PageDic, so a type has to be represented by one lasting
    // object.
    const auto finish = [this, request, type = &pageType] {
        // Checked again, because the page may have been made in another way during the load. A
        // second copy would take its place in the dictionary.
        if (!Registered(*type)) SpawnPage(*type, request->Asset.As<Ref<UIPage>>());
    };
    Extension::ExecuteWhen(this, finish, [request] { return request->IsDone; });
}

Ref<UIPage> UIController::SpawnPage(const Type& pageType, Ref<UIPage> pageTemplate) {
    if (!pageTemplate) return nullptr;
    const Ref<UIPage> page = UIPool()->Spawn(pageTemplate, RootTrans);
    page->GetSceneObject()->SetActive(false);
    PageDic.Set(&pageType, page);
    return page;
}

void UIController::RegisterPage(Ref<UIPage> page) {
    page->EnsureCreated();
    // The first page of a type keeps the entry; a further one is still created and switched off.
    if (!Registered(page->GetType())) PageDic.Set(&page->GetType(), page);
    page->GetSceneObject()->SetActive(false);
}

Ref<UIFollowSceneObject> UIController::SpawnItem(Ref<UIFollowSceneObject> itemTemplate, Ref<EntityBase> target,
                                                 Arguments args) {
    const Ref<UIFollowSceneObject> item = SceneItemList.Add(UIPool()->Spawn(itemTemplate, Trans));
    item->Show(target, args);
    return item;
}

void UIController::Hide(Ref<UIFollowSceneObject> item) {
    SceneItemList.Remove(item);
    UIPool()->DeSpawn(item);
}

void UIController::HideAllItem(const Delegate<bool(Ref<UIFollowSceneObject>)>& predicate) {
    // Goes backwards because Hide removes the entry; going forwards would skip the item after each
    // removed one.
    for (int i = SceneItemList.Count() - 1; i >= 0; --i)
        if (!predicate || predicate(SceneItemList[i])) Hide(SceneItemList[i]);
}

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Base<EntityBase>()
        .Field("RootAbTest", &UIController::RootAbTest)
        .Field("Camera", &UIController::Camera)
        .Field("Canvas", &UIController::Canvas)
        .Field("RootTrans", &UIController::RootTrans)
        .Field("AlwaysTrans", &UIController::AlwaysTrans);
}

}  // namespace Tavo::Game
