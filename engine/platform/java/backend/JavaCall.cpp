/*
 * Calls Java by reflection over JNI and converts values both ways. Invoke boxes the arguments into
 * an array, lets Fit rate each public constructor or method of the right name, and calls the
 * cheapest. ToJava and FromJava convert single values and call themselves for the items of lists
 * and arrays. A Java exception is cleared and becomes a JavaError. Each JavaCall has its own frame
 * of local references, so loops make one per turn to keep references from piling up.
 */
#include "engine/platform/java/backend/JavaCall.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/base/text/Utf16.h"

namespace Tavo::inline Engine {
namespace {

constexpr int LocalReferences = 64;

// `Name` is what Java calls the primitive's class, `Box` is its wrapper class, and `Code` is its
// letter in JNI signatures.
struct Primitive {
    TypeGetter Native;
    const char* Name;
    const char* Box;
    char Code;
};

/// Numbers are in order of width: each can be passed for those after it.
constexpr Primitive Primitives[] = {
    {&TypeOf<bool>, "boolean", "java.lang.Boolean", 'Z'},     {&TypeOf<std::int8_t>, "byte", "java.lang.Byte", 'B'},
    {&TypeOf<std::int16_t>, "short", "java.lang.Short", 'S'}, {&TypeOf<int>, "int", "java.lang.Integer", 'I'},
    {&TypeOf<std::int64_t>, "long", "java.lang.Long", 'J'},   {&TypeOf<float>, "float", "java.lang.Float", 'F'},
    {&TypeOf<double>, "double", "java.lang.Double", 'D'},
};

// The result points into the table, so two results can be compared and subtracted as positions;
// Fit relies on that.
template <class TPredicate>
const Primitive* FindPrimitive(TPredicate matches) {
    const auto* found = std::ranges::find_if(Primitives, matches);
    return found == std::end(Primitives) ? nullptr : found;
}

const Primitive* PrimitiveFor(const Type& type) {
    return FindPrimitive([&](const Primitive& primitive) { return primitive.Native() == type; });
}

}  // namespace

JavaCall::JavaCall() {
    // Attaching a thread that is already attached only fetches its environment. As a daemon, the
    // thread does not keep the Java machine from shutting down.
    if (!Machine || Machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&_env), nullptr) != JNI_OK)
        throw JavaError("There is no Java machine.");
    _env->PushLocalFrame(LocalReferences);
}

void JavaCall::ThrowIfFailed() const {
    jobject error = _env->ExceptionOccurred();
    if (!error) return;
    // JNI allows hardly any call while an exception is pending, so it is cleared before the error
    // is examined.
    _env->ExceptionClear();
    // Reflection wraps whatever the called method threw, so the cause is the error worth
    // reporting.
    if (_env->IsInstanceOf(error, FindClass("java.lang.reflect.InvocationTargetException")))
        error = Send(error, "getCause", "()Ljava/lang/Throwable;");
    throw JavaError(TextOf(Send(error, "toString", "()Ljava/lang/String;")));
}

jclass JavaCall::FindClass(std::string_view name) const {
    std::string path(name);
    // JNI wants "java/lang/String" where Java itself writes "java.lang.String".
    std::ranges::replace(path, '.', '/');
    return Checked(_env->FindClass(path.c_str()));
}

jmethodID JavaCall::MethodOf(jobject receiver, const char* name, const char* signature) const {
    return Checked(_env->GetMethodID(_env->GetObjectClass(receiver), name, signature));
}

std::string JavaCall::TextOf(jobject object) const {
    const auto text = static_cast<jstring>(object);
    // The length counts UTF-16 units, not characters. The region is copied out, so nothing has to
    // be released.
    std::u16string units(_env->GetStringLength(text), u'\0');
    _env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

Shared<JavaObject> JavaCall::Wrap(jclass type, jobject instance) const {
    // Local references end with their frame. The object outlives it and therefore gets global
    // ones, which it takes over.
    return MakeShared<JavaObject>(_env->NewGlobalRef(type), instance ? _env->NewGlobalRef(instance) : nullptr);
}

jobject JavaCall::ToJava(const Value& value) const {
    if (value.IsNull()) return nullptr;
    if (value.Is<Ref<JavaObject>>()) return static_cast<jobject>(value.As<JavaObject*>()->Reference());
    if (const auto* text = value.TryGet<std::string>()) {
        const std::u16string units = ToUtf16(*text);
        return Checked(_env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    }
    if (value.GetType().IsList()) return ToArray(value);

    const Primitive* primitive = PrimitiveFor(value.GetType());
    if (!primitive) throw JavaError(fmt::format("A {} cannot be passed to Java.", value.GetType().Name()));
    // All members of the union start at the same address, so copying the value's own bytes fills
    // the right one: an int's four bytes become `i`.
    jvalue bits{};
    std::memcpy(&bits, value.Address(), value.GetType().Size());
    const jclass box = FindClass(primitive->Box);
    // For an int this is the constructor with the signature "(I)V".
    const jmethodID constructor =
        Checked(_env->GetMethodID(box, "<init>", fmt::format("({})V", primitive->Code).c_str()));
    return Checked(_env->NewObjectA(box, constructor, &bits));
}

jobject JavaCall::ToArray(const Value& list) const {
    // The item type decides the array: ints make an int[], texts a String[], and anything else an
    // Object[].
    const Type& itemType = *list.GetType().ElementType();
    const Primitive* primitive = PrimitiveFor(itemType);
    const jclass box = FindClass(primitive                           ? primitive->Box
                                 : itemType.Kind() == TypeKind::Text ? "java.lang.String"
                                                                     : "java.lang.Object");
    // The static field TYPE of a wrapper holds the primitive's class. With Integer itself, the
    // result would be an Integer[], which does not fit an int[] parameter.
    const jobject itemClass =
        primitive ? _env->GetStaticObjectField(box, _env->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;")) : box;

    const ValueRef items = ValueRef::Into(list);
    const jclass arrays = FindClass("java.lang.reflect.Array");
    const jmethodID create = _env->GetStaticMethodID(arrays, "newInstance", "(Ljava/lang/Class;I)Ljava/lang/Object;");
    // Array.set unboxes an item when the array holds primitives, so one loop fills every kind of
    // array.
    const jmethodID set = _env->GetStaticMethodID(arrays, "set", "(Ljava/lang/Object;ILjava/lang/Object;)V");
    const jobject array = Checked(_env->CallStaticObjectMethod(arrays, create, itemClass, items.Count()));
    for (int i = 0; i < items.Count(); ++i) {
        const JavaCall item;
        item->CallStaticVoidMethod(arrays, set, array, i, item.ToJava(items.At(i).Get()));
        // The exception has to be dealt with before the next turn makes further JNI calls.
        item.ThrowIfFailed();
    }
    return array;
}

Value JavaCall::FromJava(jobject object) const {
    if (!object) return {};
    const jclass type = _env->GetObjectClass(object);
    const std::string name = NameOf(type);
    if (name == "java.lang.String") return TextOf(object);

    // Java names array classes with a leading bracket: int[] is "[I".
    if (name.starts_with('[')) {
        const jclass arrays = FindClass("java.lang.reflect.Array");
        // Array.get boxes primitives, so each item can go through FromJava like any other object,
        // nested arrays included.
        const jmethodID get = _env->GetStaticMethodID(arrays, "get", "(Ljava/lang/Object;I)Ljava/lang/Object;");
        List<Value> items;
        for (int i = 0; i < _env->GetArrayLength(static_cast<jarray>(object)); ++i) {
            const JavaCall item;
            items.Add(item.FromJava(item->CallStaticObjectMethod(arrays, get, object, i)));
        }
        return items;
    }

    const Primitive* primitive = FindPrimitive([&](const Primitive& candidate) { return name == candidate.Box; });
    // An object of any other class stays in Java and is handed out as a reference.
    if (!primitive) return Wrap(type, object);
    if (primitive->Code == 'Z') return _env->CallBooleanMethod(object, MethodOf(object, "booleanValue", "()Z")) != 0;
    if (primitive->Code == 'F') return _env->CallFloatMethod(object, MethodOf(object, "floatValue", "()F"));
    if (primitive->Code == 'D') return _env->CallDoubleMethod(object, MethodOf(object, "doubleValue", "()D"));
    // The remaining wrappers are whole numbers, all of which have longValue; FromInteger brings
    // the result back to the primitive's own type.
    return primitive->Native().FromInteger(_env->CallLongMethod(object, MethodOf(object, "longValue", "()J")));
}

/// How far the arguments have to be widened or taken as a base class; -1 when they do not fit.
int JavaCall::Fit(jobject executable, Arguments arguments, jobjectArray boxed) const {
    const auto types = static_cast<jobjectArray>(Send(executable, "getParameterTypes", "()[Ljava/lang/Class;"));
    if (_env->GetArrayLength(types) != static_cast<jsize>(arguments.size())) return -1;
    int cost = 0;
    for (int i = 0; const Value& argument : arguments) {
        const auto type = static_cast<jclass>(_env->GetObjectArrayElement(types, i));
        // The index moves on here, so the parameter's type has to be read before this line.
        const jobject object = _env->GetObjectArrayElement(boxed, i++);
        const std::string name = NameOf(type);
        if (const Primitive* wanted =
                FindPrimitive([&](const Primitive& candidate) { return name == candidate.Name; })) {
            const Primitive* given = argument.IsNull() ? nullptr : PrimitiveFor(argument.GetType());
            // Positions in the table stand for width. An int (3) passed for a double (6) costs 3,
            // while a double for an int is refused. A boolean comes first and would pass for any
            // number, hence its own test. Null never fits a primitive.
            if (!given || given > wanted || (given->Code == 'Z' && given != wanted)) return -1;
            cost += static_cast<int>(wanted - given);
        } else if (object) {
            if (!_env->IsInstanceOf(object, type)) return -1;
            // Only an object of exactly the parameter's class is free. A base class or a boxed
            // primitive costs 7, more than any widening, so an int prefers a double parameter (3)
            // to an Object (7). A null skips this branch and adds nothing.
            cost += _env->IsSameObject(_env->GetObjectClass(object), type) && !PrimitiveFor(argument.GetType())
                        ? 0
                        : std::ssize(Primitives);
        }
    }
    return cost;
}

jobject JavaCall::Invoke(jclass type, jobject instance, std::string_view name, Arguments arguments) const {
    // Boxed once for all candidates: Fit checks these objects, and the chosen call receives them.
    const auto boxed = static_cast<jobjectArray>(ToArray(List<Value>(arguments.begin(), arguments.end())));
    // An empty name asks for a constructor. getMethods also lists inherited public methods.
    const auto candidates =
        static_cast<jobjectArray>(name.empty() ? Send(type, "getConstructors", "()[Ljava/lang/reflect/Constructor;")
                                               : Send(type, "getMethods", "()[Ljava/lang/reflect/Method;"));
    int best = -1;
    int bestCost = std::numeric_limits<int>::max();
    for (int i = 0; i < _env->GetArrayLength(candidates); ++i) {
        const JavaCall trial;
        const jobject candidate = trial->GetObjectArrayElement(candidates, i);
        const int cost = name.empty() || trial.NameOf(candidate) == name ? trial.Fit(candidate, arguments, boxed) : -1;
        // The strict comparison keeps the first of several equally good candidates.
        if (cost >= 0 && cost < bestCost) best = i, bestCost = cost;
    }
    if (best < 0)
        throw JavaError(
            fmt::format("{} has no {} for these arguments.", NameOf(type), name.empty() ? "constructor" : name));

    // Fetched again by its index, as the loop's reference belonged to the frame of its trial.
    const jobject chosen = _env->GetObjectArrayElement(candidates, best);
    if (name.empty()) return Send(chosen, "newInstance", "([Ljava/lang/Object;)Ljava/lang/Object;", boxed);
    // Reflection unboxes and widens the arguments itself, so an Integer can go to a double
    // parameter. For a static method it ignores the instance.
    return Send(chosen, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", instance, boxed);
}

}  // namespace Tavo::inline Engine
