#pragma once

#include <mutex>
#include <string>

#include "engine/base/Logger.h"
#include "engine/base/containers/List.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Rect.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::DebugTool {

/// One message of the log as the console lists it.
struct LogData {
    std::string time;
    std::string type;  ///< "Info", "Warning", "Error" or "Fatal".
    std::string message;
    std::string stackTrace;  ///< Empty: the log keeps none.
};

/// The tabs of the expanded window.
enum class DebugType { Console = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };
TAVO_ENUM(DebugType, Console, Memory, System, Screen, Quality, Environment)

/// A small window over the game for developers. Shrunk, it is a frame-rate button that turns yellow after a warning
/// and red after an error; expanded, it has a log console and pages of memory, system, screen, quality and program
/// facts and actions. It hears the log from its first frame until it is destroyed.
class Debugger : public Script {
public:
    bool AllowDebugging = true;  ///< Off, it neither draws nor counts frames.

    /// Scales the interface to a 1024 by 600 screen, or 600 by 1024 upright.
    void FitScreen();

    // What the window shows, for tools and tests.
    const List<LogData>& LogInformations() const { return _logInformations; }
    /// Into the whole list, whatever the filters hide; -1 for none.
    int CurrentLogIndex() const { return _currentLogIndex; }
    Color FpsColor() const { return _fpsColor; }
    int Fps() const { return _fps; }
    Rect WindowRect() const { return _windowRect; }

    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnTeardown() override;

    static void Describe(TypeBuilder<Debugger>& type);

private:
    void OnLog(LogLevel level, const std::string& message);
    void OnGui();
    void DrawShrunk();
    void DrawExpanded();
    void DrawConsole();
    void DrawMemory();
    void DrawSystem();
    void DrawScreen();
    void DrawQuality();
    void DrawEnvironment();
    void Clear();

    DebugType _debugType = DebugType::Console;
    /// The log is heard on whichever thread writes to it, so what it changes is read and written under the lock. It is
    /// recursive because an action of the window may log.
    std::recursive_mutex _logLock;
    List<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    Vector2 _scrollLogView;
    Vector2 _scrollCurrentLogView;
    Vector2 _scrollSystemView;
    bool _expansion = false;
    Rect _windowRect = {0, 0, 100, 60};
    int _fps = 0;
    Color _fpsColor = Color::White();
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;
};

}  // namespace Tavo::DebugTool
