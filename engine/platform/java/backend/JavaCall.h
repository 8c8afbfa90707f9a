#pragma once

#include <jni.h>

#include "engine/platform/java/JavaObject.h"

namespace Tavo::inline Engine {

/// One visit to the Java side. Its local references go with it, and what Java throws comes out as JavaError.
///
/// It works through Java's own reflection, which boxes and checks arguments, so that callers need no signatures.
class JavaCall {
public:
    static inline JavaVM* Machine = nullptr;

    JavaCall();
    JavaCall(const JavaCall&) = delete;
    ~JavaCall() { _env->PopLocalFrame(nullptr); }

    JNIEnv* operator->() const { return _env; }

    jclass FindClass(std::string_view name) const;
    jobject ToJava(const Value& value) const;
    Value FromJava(jobject object) const;
    Shared<JavaObject> Wrap(jclass type, jobject instance) const;

    /// Calls the method of that name, or with an empty name the constructor, that takes the arguments.
    jobject Invoke(jclass type, jobject instance, std::string_view name, Arguments arguments) const;

    /// Calls a method whose signature is known.
    template <class... TArgs>
    jobject Send(jobject receiver, const char* name, const char* signature, TArgs... arguments) const {
        return Checked(_env->CallObjectMethod(receiver, MethodOf(receiver, name, signature), arguments...));
    }
    jmethodID MethodOf(jobject receiver, const char* name, const char* signature) const;

    void ThrowIfFailed() const;

private:
    template <class T>
    T Checked(T result) const {
        ThrowIfFailed();
        return result;
    }

    std::string TextOf(jobject object) const;
    std::string NameOf(jobject classOrMember) const {
        return TextOf(Send(classOrMember, "getName", "()Ljava/lang/String;"));
    }
    jobject ToArray(const Value& list) const;
    int Fit(jobject executable, Arguments arguments, jobjectArray boxed) const;

    JNIEnv* _env = nullptr;
};

}  // namespace Tavo::inline Engine
