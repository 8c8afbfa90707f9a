#pragma once

namespace Tavo::Playtest {

class Driver;
class Session;

/// Does the business of the page on top by clicking its buttons, and leaves it.
void UsePage(Session& session, Driver& driver);

}  // namespace Tavo::Playtest
