#include "framework/runtime/platform/AndroidHelper.h"

namespace Tavo::Platform {

AndroidHelper::AndroidHelper(std::string packageName, std::string staticMethodName)
    : _packageName(std::move(packageName)),
      _staticMethodName(std::move(staticMethodName)),
      _javaClass(JavaObject::Class(_packageName)),
      _javaInstance(_javaClass->CallStatic<Shared<JavaObject>>(_staticMethodName)) {}

}  // namespace Tavo::Platform
