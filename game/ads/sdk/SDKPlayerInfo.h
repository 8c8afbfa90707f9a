#pragma once

#include <cstdint>
#include <string>

#include "engine/base/object/Object.h"
#include "engine/base/object/Shared.h"

namespace Tavo::SDK {

/// The base of records that go to the channel as JSON.
class SDKInfo : public Object {
public:
    virtual std::string ToJson() const;
    std::string ToString() const override { return ToJson(); }
};

/// Who is playing, as the publisher's channel is told after a successful login.
class SDKPlayerInfo : public SDKInfo {
public:
    std::string UserID;
    std::string UserName;
    int UserLevel = 1;
    int VipLevel = 0;
    int Coin = 0;
    int Diamond = 0;
    std::string PartyName;
    std::string ServerID;
    std::string ServerName;
    std::int64_t UserCreateTime = 0;
    std::int64_t LastLoginTime = 0;

    /// Takes the user and the server from the SDKManager's bridge, and now as the last login.
    SDKPlayerInfo();
    /// A new record; null when the bridge fails.
    static Shared<SDKPlayerInfo> Get();

    static void Describe(TypeBuilder<SDKPlayerInfo>& type);
};

}  // namespace Tavo::SDK
