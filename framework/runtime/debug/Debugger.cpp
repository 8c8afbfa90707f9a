#include "framework/runtime/debug/Debugger.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/text/Format.h"
#include "engine/base/time/DateTime.h"
#include "engine/platform/system/Device.h"
#include "engine/platform/system/Product.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/frame/Application.h"
#include "engine/ui/immediate/Gui.h"

namespace Tavo::DebugTool {
namespace {

constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

Color KindColor(const std::string& kind) {
    if (kind == "Warning") return Yellow;
    if (kind == "Info") return Color::White();
    return Color::Red();
}

}  // namespace

void Debugger::OnEnabled() { Gui::Passes() += {this, &Debugger::OnGui}; }

void Debugger::OnDisabled() { Gui::Passes() -= {this, &Debugger::OnGui}; }

void Debugger::OnStarted() {
    if (AllowDebugging) Logger::AddListener({this, &Debugger::OnLog});
}

void Debugger::OnTeardown() {
    // Whatever the switch says now: it may have been turned off after the listener went in.
    Logger::RemoveListener({this, &Debugger::OnLog});
}

void Debugger::OnLog(LogLevel level, const std::string& message) {
    const std::string time = DateTime::Now().ToString("HH:mm:ss");
    const std::lock_guard guard(_logLock);
    std::string kind;
    switch (level) {
        case LogLevel::Error:
            kind = "Error";
            ++_errorLogCount;
            break;
        case LogLevel::Warning:
            kind = "Warning";
            ++_warningLogCount;
            break;
        case LogLevel::Info:
            kind = "Info";
            ++_infoLogCount;
            break;
    }
    _logInformations.Add({time, kind, message, {}});
    if (_warningLogCount > 0) _fpsColor = Yellow;
    if (_errorLogCount > 0) _fpsColor = Color::Red();
}

void Debugger::OnFrame() {
    if (!AllowDebugging) return;
    ++_frameNumber;
    const auto now = static_cast<float>(Time::RealtimeSinceStartup());
    const float elapsed = now - _lastShowFPSTime;
    if (elapsed < 1) return;
    _fps = static_cast<int>(static_cast<float>(_frameNumber) / elapsed);
    _frameNumber = 0;
    _lastShowFPSTime = now;
}

void Debugger::FitScreen() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    Gui::SetScale(width > height ? Vector2(width / 1024, height / 600) : Vector2(width / 600, height / 1024));
}

void Debugger::OnGui() {
    FitScreen();
    if (!AllowDebugging) return;
    const std::lock_guard guard(_logLock);
    // The content may resize the window, and the user may have dragged it.
    const Rect moved = Gui::Window(0, _windowRect, "DEBUGGER", [this] { _expansion ? DrawExpanded() : DrawShrunk(); });
    _windowRect.X = moved.X;
    _windowRect.Y = moved.Y;
}

void Debugger::DrawShrunk() {
    Gui::DragWindow({0, 0, 10000, 20});
    if (Gui::Button(Format("FPS:{0}", _fps), 80, 30, _fpsColor)) {
        _expansion = true;
        _windowRect.Width = 600;
        _windowRect.Height = 360;
    }
}

void Debugger::DrawExpanded() {
    Gui::DragWindow({0, 0, 10000, 20});
    Gui::BeginRow();
    if (Gui::Button(Format("FPS:{0}", _fps), 0, 30, _fpsColor)) {
        _expansion = false;
        _windowRect.Width = 100;
        _windowRect.Height = 60;
    }
    static constexpr std::pair<DebugType, const char*> tabs[] = {
        {DebugType::Console, "Console"}, {DebugType::Memory, "Memory"},   {DebugType::System, "System"},
        {DebugType::Screen, "Screen"},   {DebugType::Quality, "Quality"}, {DebugType::Environment, "Environment"}};
    for (const auto& [tab, name] : tabs)
        if (Gui::Button(name, 0, 30, _debugType == tab ? Color::White() : Grey)) _debugType = tab;
    Gui::EndRow();
    switch (_debugType) {
        case DebugType::Console: DrawConsole(); break;
        case DebugType::Memory: DrawMemory(); break;
        case DebugType::System: DrawSystem(); break;
        case DebugType::Screen: DrawScreen(); break;
        case DebugType::Quality: DrawQuality(); break;
        case DebugType::Environment: DrawEnvironment(); break;
    }
}

void Debugger::Clear() {
    _logInformations.Clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _currentLogIndex = -1;
    _fpsColor = Color::White();
}

void Debugger::DrawConsole() {
    Gui::BeginRow();
    if (Gui::Button("Clear")) Clear();
    const auto filter = [](bool& isShown, const char* name, int count) {
        isShown = Gui::Toggle(isShown, Format("{0}{1}]", name, count), isShown ? Color::White() : Grey);
    };
    filter(_showInfoLog, "Info [", _infoLogCount);
    filter(_showWarningLog, "Warning [", _warningLogCount);
    filter(_showErrorLog, "Error [", _errorLogCount);
    filter(_showFatalLog, "Fatal [", _fatalLogCount);
    Gui::EndRow();

    Gui::BeginScrollView("Log", _scrollLogView, 165, true);
    for (int i = 0; i < _logInformations.Count(); ++i) {
        const LogData& entry = _logInformations[i];
        const bool isShown = (entry.type == "Info" && _showInfoLog) || (entry.type == "Warning" && _showWarningLog) ||
                             (entry.type == "Error" && _showErrorLog) || (entry.type == "Fatal" && _showFatalLog);
        if (!isShown) continue;
        Gui::BeginRow();
        const bool isSelected = _currentLogIndex == i;
        if (Gui::Toggle(isSelected, Format("##{0}", i)) && !isSelected) _currentLogIndex = i;
        const Color color = KindColor(entry.type);
        Gui::Label("[" + entry.type + "] ", color);
        Gui::Label("[" + entry.time + "] ", color);
        Gui::Label(entry.message, color);
        Gui::FlexibleSpace();
        Gui::EndRow();
    }
    _scrollLogView = Gui::EndScrollView();

    Gui::BeginScrollView("Entry", _scrollCurrentLogView, 100, true);
    if (_logInformations.HasIndex(_currentLogIndex)) {
        const LogData& entry = _logInformations[_currentLogIndex];
        Gui::Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    }
    _scrollCurrentLogView = Gui::EndScrollView();
}

void Debugger::DrawMemory() {
    Gui::Label("Memory Information");
    Gui::BeginBox();
    Gui::EndBox();
    if (Gui::Button("卸载未使用的资源")) Resources::UnloadUnused();
    if (Gui::Button("使用GC垃圾回收")) Resources::ForgetDestroyed();
}

void Debugger::DrawSystem() {
    Gui::Label("System Information");
    const GraphicsInfo graphics = Window::Graphics();
    Gui::BeginScrollView("System", _scrollSystemView, 0, true);
    Gui::Label("操作系统：" + Device::OperatingSystem());
    Gui::Label(Format("系统内存：{0}MB", Device::MemoryMegabytes()));
    Gui::Label("处理器：" + Device::ProcessorType());
    Gui::Label(Format("处理器数量：{0}", Device::ProcessorCount()));
    Gui::Label("显卡：" + graphics.Name);
    Gui::Label("显卡类型：" + graphics.Api);
    Gui::Label(Format("显存：{0}MB", graphics.MemoryMegabytes));
    Gui::Label(Format("显卡标识：{0}", graphics.DeviceId));
    Gui::Label("显卡供应商：" + graphics.Vendor);
    Gui::Label(Format("显卡供应商标识码：{0}", graphics.VendorId));
    Gui::Label("设备模式：" + Device::Model());
    Gui::Label("设备名称：" + Device::Name());
    Gui::Label("设备类型：" + Device::Kind());
    Gui::Label("设备标识：" + Device::UniqueIdentifier());
    _scrollSystemView = Gui::EndScrollView();
}

void Debugger::DrawScreen() {
    Gui::Label("Screen Information");
    const DisplayMode display = Window::CurrentDisplay();
    Gui::BeginBox();
    Gui::Label(Format("DPI：{0}", display.Dpi));
    Gui::Label(Format("分辨率：{0} x {1} @ {2}Hz", Screen::Width(), Screen::Height(), display.RefreshRate));
    Gui::EndBox();
    if (Gui::Button("全屏")) Window::SetFullScreen(!Window::IsFullScreen());
}

void Debugger::DrawQuality() {
    Gui::Label("Quality Information");
    const int level = QualitySettings::Level();
    const int last = QualitySettings::Names().Count() - 1;
    Gui::BeginBox();
    Gui::Label("图形质量：" + QualitySettings::Names()[level] +
               (level == 0      ? " [最低]"
                : level == last ? " [最高]"
                                : ""));
    Gui::EndBox();
    if (Gui::Button("降低一级图形质量")) QualitySettings::DecreaseLevel();
    if (Gui::Button("提升一级图形质量")) QualitySettings::IncreaseLevel();
}

void Debugger::DrawEnvironment() {
    Gui::Label("Environment Information");
    Gui::BeginBox();
    Gui::Label(fmt::format("项目名称：{}", Product::Name));
    Gui::Label(fmt::format("项目版本：{}", Product::Version()));
    Gui::Label(fmt::format("Engine版本：{}", Product::Version()));
    Gui::Label(fmt::format("公司名称：{}", Product::Company));
    Gui::EndBox();
    if (Gui::Button("退出程序")) Application::RequestQuit();
}

void Debugger::Describe(TypeBuilder<Debugger>& type) {
    type.Base<Script>().Field("AllowDebugging", &Debugger::AllowDebugging);
}

}  // namespace Tavo::DebugTool
