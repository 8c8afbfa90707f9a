/*
 * Loads a Java machine into the process at run time and reaches classes, methods and fields
 * through reflection. Start fills JavaCall::Machine, on which the other operations depend, so it
 * comes first. Invoke, Get and Set each open a JavaCall, convert what they send and receive, and
 * finish before its local references go.
 */
#include <dlfcn.h>

#include "engine/platform/java/JavaObject.h"
#include "engine/platform/java/backend/JavaCall.h"

namespace Tavo::inline Engine {
namespace {

// The Field returned is a local reference, good only while `java` lives. Java's getField finds
// public fields, inherited ones included, and a name it lacks ends in JavaError.
jobject FieldOf(const JavaCall& java, void* type, std::string_view name) {
    return java.Send(static_cast<jobject>(type), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;",
                     java.ToJava(name));
}

}  // namespace

void Java::Start(const std::string& machineLibrary, const std::string& classPath) {
    // A later call changes nothing, even with another class path.
    if (IsRunning()) return;
    void* library = dlopen(machineLibrary.c_str(), RTLD_NOW);
    // A library that did not load and one without the symbol both leave this null, and so meet in
    // the one throw below.
    const auto create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(library ? dlsym(library, "JNI_CreateJavaVM") : nullptr);

    // The game handles its own signals.
    std::string texts[] = {"-Djava.class.path=" + classPath, "-Xrs"};
    // The options point into `texts`, which must stay unchanged until the machine is created.
    JavaVMOption options[] = {{texts[0].data(), nullptr}, {texts[1].data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::ssize(options), options, JNI_FALSE};
    void* environment = nullptr;
    if (!create || create(&JavaCall::Machine, &environment, &arguments) != JNI_OK)
        throw JavaError("The Java machine " + machineLibrary + " cannot be started.");
}

bool Java::IsRunning() { return JavaCall::Machine != nullptr; }

Shared<JavaObject> JavaObject::Class(std::string_view className) {
    const JavaCall java;
    return java.Wrap(java.FindClass(className), nullptr);
}

Shared<JavaObject> JavaObject::New(std::string_view className, Arguments arguments) {
    const JavaCall java;
    const jclass type = java.FindClass(className);
    return java.Wrap(type, java.Invoke(type, nullptr, {}, arguments));
}

JavaObject::~JavaObject() {
    JNIEnv* environment = nullptr;
    if (JavaCall::Machine->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) != JNI_OK) return;
    for (void* reference : {_class, _instance}) environment->DeleteGlobalRef(static_cast<jobject>(reference));
}

Value JavaObject::Invoke(std::string_view method, Arguments arguments) const {
    const JavaCall java;
    // JavaCall::Invoke takes an empty name for the constructor, so without this check a new object
    // would be made.
    if (method.empty()) throw JavaError("The method's name is empty.");
    return java.FromJava(java.Invoke(static_cast<jclass>(_class), static_cast<jobject>(_instance), method, arguments));
}

Value JavaObject::InvokeStatic(std::string_view method, Arguments arguments) const {
    // Wrapped without an instance, the class passes null as the receiver, even when this object
    // has an instance.
    return JavaCall().Wrap(static_cast<jclass>(_class), nullptr)->Invoke(method, arguments);
}

Value JavaObject::Get(std::string_view field) const {
    const JavaCall java;
    // Reflection boxes a primitive: an int field arrives as an Integer. A null instance suffices
    // for a static field.
    return java.FromJava(java.Send(FieldOf(java, _class, field), "get", "(Ljava/lang/Object;)Ljava/lang/Object;",
                                   static_cast<jobject>(_instance)));
}

void JavaObject::Set(std::string_view field, const Value& value) const {
    const JavaCall java;
    const jobject member = FieldOf(java, _class, field);
    // Field.set returns nothing, so Send, which expects an object, does not fit, and the check for
    // a Java exception has to follow by hand.
    java->CallVoidMethod(member, java.MethodOf(member, "set", "(Ljava/lang/Object;Ljava/lang/Object;)V"),
                         static_cast<jobject>(_instance), java.ToJava(value));
    java.ThrowIfFailed();
}

}  // namespace Tavo::inline Engine
