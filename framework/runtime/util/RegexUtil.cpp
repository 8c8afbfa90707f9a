#include "framework/runtime/util/RegexUtil.h"

namespace Tavo::Util::RegexUtil {

#define TAVO_PATTERN(Name, pattern)        \
    const Regex& Name() {                  \
        static const Regex regex(pattern); \
        return regex;                      \
    }

TAVO_PATTERN(RegexNumber, R"(\d+)")
TAVO_PATTERN(RegexXml, R"(^([a-zA-Z]+-?)+[a-zA-Z0-9]+\.[x|X][m|M][l|L]$)")
TAVO_PATTERN(RegexHtml, R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )")
TAVO_PATTERN(RegexPhoneNumber, R"(^[1][3,4,5,7,8][0-9]{9}$)")
TAVO_PATTERN(RegexDoubleByte, R"([^\x00-\xff])")
TAVO_PATTERN(RegexSpaceLine, R"(\n\s*\r)")
TAVO_PATTERN(RegexSpaceAtStartOrEnd, R"(^\s*|\s*$)")
TAVO_PATTERN(RegexDate, R"(^\d{4}-\d{1,2}-\d{1,2})")
TAVO_PATTERN(RegexMonth, R"(^(0?[1-9]|1[0-2])$)")
TAVO_PATTERN(RegexDay, R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)")
TAVO_PATTERN(RegexID, R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)")
TAVO_PATTERN(RegexPwd, R"(^[a-zA-Z]\w{5,17}$)")
TAVO_PATTERN(RegexPwdStrong, R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)")
TAVO_PATTERN(RegexDomainName, R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\.?)")
TAVO_PATTERN(RegexEmail, R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)")
TAVO_PATTERN(RegexUrl, R"([a-zA-Z]+://[^\s]*)")
TAVO_PATTERN(RegexIpV4, R"(^((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?)$)")
TAVO_PATTERN(RegexIpV6, R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))")
TAVO_PATTERN(RegexQQ, R"([1-9][0-9]{4,})")
TAVO_PATTERN(RegexChinese, R"(^[\u4e00-\u9fa5]$)")
TAVO_PATTERN(RegexTelephone, R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)")
TAVO_PATTERN(RegexPhone, R"(\d{3}-\d{8}|\d{4}-\d{7})")
TAVO_PATTERN(RegexPostCode, R"([1-9]\d{5}(?!\d))")
TAVO_PATTERN(RegexChineseID, R"(\d{15}|\d{18})")
TAVO_PATTERN(RegexChineseIDShort, R"(^([0-9]){7,18}(x|X)?$)")

const Regex& RegexIpV4OrV6() { return RegexIpV6(); }

}  // namespace Tavo::Util::RegexUtil
