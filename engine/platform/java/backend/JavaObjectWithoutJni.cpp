// The bridge of a build that found no JNI headers: no Java object can come to be.

#include "engine/platform/java/JavaObject.h"

namespace Tavo::inline Engine {
namespace {

[[noreturn]] void Refuse() { throw JavaError("There is no Java machine."); }

}  // namespace

void Java::Start(const std::string&, const std::string&) { Refuse(); }
bool Java::IsRunning() { return false; }

Shared<JavaObject> JavaObject::Class(std::string_view) { Refuse(); }
Shared<JavaObject> JavaObject::New(std::string_view, Arguments) { Refuse(); }
JavaObject::~JavaObject() = default;
Value JavaObject::Invoke(std::string_view, Arguments) const { Refuse(); }
Value JavaObject::InvokeStatic(std::string_view, Arguments) const { Refuse(); }
Value JavaObject::Get(std::string_view) const { Refuse(); }
void JavaObject::Set(std::string_view, const Value&) const { Refuse(); }

}  // namespace Tavo::inline Engine
