#pragma once

#include "engine/base/text/Regex.h"

/// Patterns for checking input, each compiled on first use. Many are not anchored, and so match anywhere in a text.
namespace Tavo::Util::RegexUtil {

const Regex& RegexNumber();
const Regex& RegexXml();   ///< A file name. It backtracks badly, so a long near miss raises MatchLimitError.
const Regex& RegexHtml();  ///< An element, or an empty one followed by a space.
const Regex& RegexPhoneNumber();
const Regex& RegexDoubleByte();
const Regex& RegexSpaceLine();
const Regex& RegexSpaceAtStartOrEnd();
const Regex& RegexDate();
const Regex& RegexMonth();
const Regex& RegexDay();
const Regex& RegexID();
const Regex& RegexPwd();
const Regex& RegexPwdStrong();
const Regex& RegexDomainName();
const Regex& RegexEmail();
const Regex& RegexUrl();
const Regex& RegexIpV4();
const Regex& RegexIpV6();      ///< Six groups and then an IPv4 address.
const Regex& RegexIpV4OrV6();  ///< The same as RegexIpV6.
const Regex& RegexQQ();
const Regex& RegexChinese();  ///< Exactly one character.
const Regex& RegexTelephone();
const Regex& RegexPhone();
const Regex& RegexPostCode();
const Regex& RegexChineseID();
const Regex& RegexChineseIDShort();

}  // namespace Tavo::Util::RegexUtil
