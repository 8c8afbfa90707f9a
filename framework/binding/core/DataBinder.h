#pragma once

#include <string>

#include "engine/base/value/Value.h"

namespace Tavo::DataBinding {

class DataContainer;

/// Which way a binder's value flows. Scenes may store the numbers, so they are fixed.
enum class DataDirection { Source = 0, Target = 1, Both = 2 };
TAVO_ENUM(DataDirection, Source, Target, Both)

/// The step in which the binding updater polls a binder. Scenes may store the numbers, so they are fixed.
enum class UpdateType { None = -1, Frame = 0, LateFrame = 1, PhysicsStep = 2 };
TAVO_ENUM(UpdateType, None, Frame, LateFrame, PhysicsStep)

/// One value on the bus: a binder joins the container named `Container` under `Key`, as a source, a destination or
/// both. A source pushes each change of its value to every destination of its key; a destination may also pull.
///
/// Binders are held by `Shared`: a bound one is owned by its container's lists and by the updater, and a binder that
/// nobody holds any more is released. A binder watches its target weakly and does nothing once that is gone.
class DataBinder : public Object {
public:
    std::string Container = "Default";
    std::string Key;
    DataDirection Direction = DataDirection::Target;
    DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;

    bool IsSource() const { return Direction == DataDirection::Source || Direction == DataDirection::Both; }
    bool IsDestination() const { return Direction == DataDirection::Target || Direction == DataDirection::Both; }
    /// The container that it is bound in; null while it is unbound. Containers live for the whole run.
    DataBinding::DataContainer* DataContainer() const { return _dataContainer; }

    /// The type of the value; for a binder of an optional or a handle, the type of what it holds.
    virtual const Type* DataType() const { return _dataType; }
    virtual void SetDataType(const Type* type) { _dataType = type; }
    /// The binder's own class.
    virtual const Type* BinderType() const { return _binderType; }
    virtual void SetBinderType(const Type* type) { _binderType = type; }
    /// The described "Value" property of the binder's class, looked up once; null where the class describes none.
    virtual const PropertyInfo* ValuePropertyInfo() const;

    /// Whether the binding updater polls it. One that is not polled follows its target's change events instead.
    virtual bool NeedUpdate() const { return false; }
    /// Broadcasts the value if it has changed since the last broadcast.
    virtual void UpdateSource() {}
    /// Takes the current value of its key.
    virtual void UpdateTarget() {}
    virtual void AddListener() {}
    /// Queues it for polling, or listens to its target, and adds it to its container. Binding again is harmless.
    virtual void Bind();
    virtual void RemoveListener() {}
    virtual void UnBind();
    /// Pushes the value to every destination of its key.
    virtual void Broadcast() = 0;
    /// Sets the value to `data` converted to `DataType`; null sets the default.
    virtual void SetDataInternal(const Engine::Value& data);
    /// The value converted to `type`; null when there is none.
    virtual Engine::Value GetDataInternal(const Type& type);

    static void Describe(TypeBuilder<DataBinder>& type);

protected:
    // What the two operations above convert to and from; each typed binder defines them.
    virtual Engine::Value BoxedValue() = 0;
    virtual void SetBoxedValue(const Engine::Value& value) = 0;

private:
    friend class DataBinding::DataContainer;

    const Type* _dataType = nullptr;
    const Type* _binderType = nullptr;
    mutable const PropertyInfo* _valueProperty = nullptr;
    mutable bool _isValuePropertyRead = false;
    DataBinding::DataContainer* _dataContainer = nullptr;
};

}  // namespace Tavo::DataBinding
