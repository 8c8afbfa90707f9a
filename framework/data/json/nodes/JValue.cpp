/*
 * Holds the writing and comparing of scalar nodes, and instantiates the template for the six value
 * types that the header declares extern.
 */
#include "framework/data/json/nodes/JValue.h"

#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {

template <class T>
void JValueOf<T>::Write(JsonWriter& writer) const {
    writer.Write(_value);
}

template <class T>
bool JValueOf<T>::Equals(const JToken& other) const {
    // The cast demands the same T, so an int 1 and an int64 1 are not equal.
    const auto* same = dynamic_cast<const JValueOf*>(&other);
    if constexpr (std::floating_point<T>)
        return same && std::abs(_value - same->_value) < 0.000001;
    else
        return same && _value == same->_value;
}

template class JValueOf<bool>;
template class JValueOf<int>;
template class JValueOf<std::int64_t>;
template class JValueOf<float>;
template class JValueOf<double>;
template class JValueOf<std::string>;

}  // namespace Tavo::Data::Json
