#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

namespace Tavo::Data::Json {

/// The name of a member: a text that never changes, and that its copies share.
///
/// Every node and every entry of an object has one, and a document repeats few names many times. So it counts its own
/// references, to be half the size of a Shared.
class JName {
public:
    JName() = default;
    explicit JName(std::string_view text) : _body(text.empty() ? nullptr : new Body{std::string(text)}) {}
    JName(const JName& other) noexcept : _body(other._body) {
        if (_body) _body->Users.fetch_add(1, std::memory_order_relaxed);
    }
    JName(JName&& other) noexcept : _body(std::exchange(other._body, nullptr)) {}
    JName& operator=(JName other) noexcept {
        std::swap(_body, other._body);
        return *this;
    }
    ~JName() {
        if (_body) Release();
    }

    /// Valid for as long as any copy lives.
    std::string_view Text() const { return _body ? _body->Text : std::string_view(); }
    bool operator==(std::string_view text) const { return Text() == text; }

private:
    struct Body {
        const std::string Text;
        std::atomic<int> Users = 1;
    };

    void Release() noexcept;

    Body* _body = nullptr;
};

}  // namespace Tavo::Data::Json
