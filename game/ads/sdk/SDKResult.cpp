#include "game/ads/sdk/SDKResult.h"

#include <fmt/format.h>

#include "framework/data/json/nodes/JObject.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "game/ads/sdk/SDKDebug.h"

namespace Tavo::SDK {

namespace {

/// "Login" for `void SDKAndroidBase::OnLogin(const std::string&)`.
std::string OperationOf(const std::source_location& caller) {
    std::string name = caller.function_name();
    name.erase(std::min(name.rfind('('), name.size()));
    name.erase(0, name.find_last_of(": ") + 1);
    for (auto at = name.find("On"); at != std::string::npos; at = name.find("On", at)) name.erase(at, 2);
    return name;
}

}  // namespace

SDKResult::SDKResult(const std::string& json) : _json(Data::Json::JObject::OptParse(json)) {
    Code = Extension::ObjectExtension::CastType<int>(Get("code"));
    if (!IsSuccess() && !(*_json)["reason"]->IsNone()) Reason = Get("reason");
}

std::string SDKResult::Get(std::string_view key) const { return (*_json)[key]->AsString(); }

std::string SDKResult::ToString() const { return _json->ToString(); }

void SDKResult::OnResult(const std::string& result, const Delegate<void(const SDKResult&)>& onSuccess,
                         const Delegate<void(int, const std::string&)>& onFail, std::source_location caller) {
    const std::string name = OperationOf(caller);
    try {
        const SDKResult answer(result);
        if (answer.IsSuccess()) {
            SDKDebug::Log(name + " Success !");
            if (onSuccess) onSuccess(answer);
        } else {
            SDKDebug::Error(fmt::format("{} Fail ! \t Code : {}\t Reason : {}", name, answer.Code, answer.Reason));
            if (onFail) onFail(answer.Code, answer.Reason);
        }
    } catch (const std::exception& error) {
        SDKDebug::Error(fmt::format("{} Execute fail ! \t {} Msg : {}", name, result, Engine::ToString(error)));
    }
}

}  // namespace Tavo::SDK
