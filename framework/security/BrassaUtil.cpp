#include "framework/security/BrassaUtil.h"

#include "engine/base/time/DateTime.h"

namespace Tavo::Security::BrassaUtil {

RandomSource& Rand() {
    static RandomSource source = [] {
        const DateTime now = DateTime::Now();
        return RandomSource(std::uint64_t{1} * now.Year() * now.Month() * now.Day() * now.Millisecond());
    }();
    return source;
}

std::string RandHexString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += "0123456789abcdef"[Rand().Next(16)];
    return text;
}

}  // namespace Tavo::Security::BrassaUtil
