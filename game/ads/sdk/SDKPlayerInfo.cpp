#include "game/ads/sdk/SDKPlayerInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/runtime/util/TimeUtil.h"
#include "game/ads/sdk/SDKManager.h"

namespace Tavo::SDK {

std::string SDKInfo::ToJson() const { return Data::Json::JsonMapper::ToJson(*this); }

SDKPlayerInfo::SDKPlayerInfo()
    : UserID(SDKManager::Instance()->GetUserID()),
      ServerID(std::to_string(SDKManager::Instance()->GetChannelID())),
      ServerName(SDKManager::Instance()->GetChannelName()),
      LastLoginTime(Util::TimeUtil::TimeStamp()) {}

Shared<SDKPlayerInfo> SDKPlayerInfo::Get() {
    try {
        return MakeShared<SDKPlayerInfo>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SDKPlayerInfo::Describe(TypeBuilder<SDKPlayerInfo>& type) {
    type.Base<SDKInfo>()
        .Field("UserID", &SDKPlayerInfo::UserID)
        .Field("UserName", &SDKPlayerInfo::UserName)
        .Field("UserLevel", &SDKPlayerInfo::UserLevel)
        .Field("VipLevel", &SDKPlayerInfo::VipLevel)
        .Field("Coin", &SDKPlayerInfo::Coin)
        .Field("Diamond", &SDKPlayerInfo::Diamond)
        .Field("PartyName", &SDKPlayerInfo::PartyName)
        .Field("ServerID", &SDKPlayerInfo::ServerID)
        .Field("ServerName", &SDKPlayerInfo::ServerName)
        .Field("UserCreateTime", &SDKPlayerInfo::UserCreateTime)
        .Field("LastLoginTime", &SDKPlayerInfo::LastLoginTime);
}

}  // namespace Tavo::SDK
