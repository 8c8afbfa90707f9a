/*
 * Listens to the logger from construction to destruction and sorts the messages by level, in the
 * order they arrive.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Logger.h"

namespace Tavo::Testing {

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture() { Logger::AddListener({this, &LogCapture::Keep}); }
    ~LogCapture() { Logger::RemoveListener({this, &LogCapture::Keep}); }
    // The registered listener holds this object's address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Infos() const { return _messages[static_cast<int>(LogLevel::Info)]; }
    const std::vector<std::string>& Warnings() const { return _messages[static_cast<int>(LogLevel::Warning)]; }
    const std::vector<std::string>& Errors() const { return _messages[static_cast<int>(LogLevel::Error)]; }

private:
    void Keep(LogLevel level, const std::string& message) { _messages[static_cast<int>(level)].push_back(message); }

    // Indexed by the value of LogLevel, so the levels kept here must stay within 0 to 2.
    std::vector<std::string> _messages[3];
};

}  // namespace Tavo::Testing
