/*
 * Turns event attributes on methods into registrations on the bus. Scanning a class gives pairs of
 * method and attribute, which are cached per class. Register walks the pairs, adds a handler for
 * each event value and notes the dispatchers that it touches; DeRegister works through those notes
 * to take the object off again.
 */
#include "framework/runtime/events/EventListener.h"

#include <set>
#include <unordered_map>

#include "framework/extension/reflection/MethodInfoExtension.h"
#include "framework/runtime/events/EventManager.h"

namespace Tavo::Events {
namespace {

using ListeningMethod = std::pair<const MethodInfo*, const EventAttributeBase*>;

/// A method comes once for each of its attributes, and one that is described as private only for its own class. The
/// view stays valid for the run.
std::span<const ListeningMethod> ListeningMethods(const Type& type) {
    // Keyed by the type's address. An unordered_map does not move its elements when it grows, and
    // a vector is not touched after its scan, so spans handed out earlier still point at live
    // data.
    static std::unordered_map<const Type*, std::vector<ListeningMethod>> MethodMap;
    const auto [entry, isNew] = MethodMap.try_emplace(&type);
    if (isNew) {
        for (const MethodInfo* method : type.Methods()) {
            const bool isBasesOwn = method->DeclaringType() != type && Extension::MethodInfoExtension::GetAccess(
                                                                           *method) == Extension::MethodAccess::Private;
            if (method->IsStatic() || isBasesOwn) continue;
            for (const auto* attribute : method->FindAttributes<EventAttributeBase>())
                entry->second.emplace_back(method, attribute);
        }
    }
    return entry->second;
}

/// Ascending as unsigned numbers.
List<Value> ValuesOf(const Type& enumeration) {
    if (enumeration.Kind() != TypeKind::Enum) throw ArgumentError(enumeration.Name() + " is not an enumeration.");
    // The set also merges enumerators that share a number, which would otherwise register the
    // method twice for one value: 2, 0, 2 gives 0, 2.
    std::set<std::uint64_t> numbers;
    for (const Enumerator& enumerator : enumeration.Enumerators()) numbers.insert(enumerator.Number);
    List<Value> values;
    for (std::uint64_t number : numbers) values.Add(enumeration.FromInteger(static_cast<std::int64_t>(number)));
    return values;
}

}  // namespace

void EventListener::Register(const Type& type) { ListeningMethods(type); }

void EventListener::Register() {
    for (const auto& [method, attribute] : ListeningMethods(_type ? *_type : _listener->GetType()))
        AddListenerWithAttribute(*attribute, *method);
}

void EventListener::DeRegister() {
    while (!_registeredDispatchers.IsEmpty()) {
        EventDispatcher* dispatcher = _registeredDispatchers.Front();
        // Taken out before the call, so an error there leaves just the dispatchers not yet
        // visited. A second DeRegister finds the set empty and does nothing.
        _registeredDispatchers.Remove(dispatcher);
        dispatcher->RemoveAllListener(_listener);
    }
}

void EventListener::UpdateRegister() {
    DeRegister();
    Register();
}

void EventListener::AddListenerWithAttribute(const EventAttributeBase& attribute, const MethodInfo& method) {
    const auto addListener = [&](const Value& event, const Value& group, const auto& settings) {
        EventDispatcher& dispatcher = EventManager::GetDispatcher(EventHandler::GetInternalType(event));
        // The dispatcher follows from what the event holds, so one attribute can touch several,
        // and TryAdd keeps a single entry for each. It is noted before the handler is added, so
        // that DeRegister also covers an addition that fails halfway.
        _registeredDispatchers.TryAdd(&dispatcher);
        dispatcher.AddListener(event, EventHandler(_listener, &method), group, settings.Priority, settings.Interrupt);
    };
    if (const auto* listen = dynamic_cast<const ListenAttribute*>(&attribute)) {
        for (const Value& event : listen->Types) addListener(event, {}, *listen);
    } else if (const auto* whole = dynamic_cast<const ListenTypeAttribute*>(&attribute)) {
        for (const Value& event : ValuesOf(*whole->Type)) addListener(event, {}, *whole);
    } else if (const auto* grouped = dynamic_cast<const ListenGroupAttribute*>(&attribute)) {
        addListener(grouped->Type, grouped->Group, *grouped);
    }
}

}  // namespace Tavo::Events
