/*
 * Runs the registered passes through Dear ImGui once a frame and hands what they drew to the
 * painter. RunPasses, called at the layout stage, feeds time, screen and pointer to ImGui, calls
 * the passes and copies the draw data into the shared State; Draw, called for the overlay, turns
 * that copy into batches. The controls work only between NewFrame and Render, and they share the
 * open runs, the pending drag and the scroll positions through State. Text that they show also
 * reports characters that the atlas lacks, which has it rebuilt before the next frame's passes.
 */
#include "engine/ui/immediate/Gui.h"

#include <set>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/assets/Resources.h"
#include "engine/platform/input/Input.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine::Gui {
namespace {

constexpr float FontUnits = 14;  ///< The text's height in units.

struct State {
    // Null until the first frame that has a pass.
    ImGuiContext* Context = nullptr;
    Vector2 Scale{1, 1};
    float FontScale = 0;  ///< The scale that the atlas was rasterised for.
    // ImGui reads the font bytes in place, so both strings must stay unchanged while the atlas
    // uses them.
    std::string FontBytes;
    std::string FallbackBytes;
    std::set<ImWchar> Extra;  ///< Characters beyond Latin-1 that the passes have asked for.
    bool IsAtlasStale = true;
    Shared<Texture2D> Atlas;
    // Only the innermost run counts: a scroll view inside a row stacks its controls downward until
    // it ends.
    struct Run {
        bool IsRow = false;
        int Count = 0;
    };
    std::vector<Run> Runs;                 ///< The open rows and scroll views, with how many controls each has.
    Vector2 PendingDrag;                   ///< How far the user dragged the window being drawn.
    Dictionary<ImGuiID, Vector2> Scrolls;  ///< Where each scroll view stood when last given back.
    // What the last pass drew, in pixels, kept for the overlay.
    std::vector<BatchVertex> Vertices;
    struct Command {
        std::vector<std::uint32_t> Indices;
        Rect Clip;
    };
    std::vector<Command> Commands;
};

State& Get() {
    static State state;
    return state;
}

ImVec4 ToIm(const Color& color) { return {color.R, color.G, color.B, color.A}; }

// Multiplies alpha too, so a tint with alpha 0.5 makes the style's colour half as opaque.
ImVec4 Tinted(ImGuiCol slot, const Color& tint) {
    const ImVec4 base = ImGui::GetStyle().Colors[slot];
    return {base.x * tint.R, base.y * tint.G, base.z * tint.B, base.w * tint.A};
}

/// Notes the characters that the atlas lacks, so that the next frame has them.
std::string_view Seen(std::string_view text) {
    State& state = Get();
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        unsigned int code = 0;
        const int length = ImTextCharFromUtf8(&code, at, end);
        // Without a decoded length the loop could not move on.
        if (length <= 0) break;
        at += length;
        // Latin-1 is in the atlas from the start. The insertion reports true only for a new code,
        // so 0x4E2D makes the atlas stale once, not each time that it is drawn.
        if (code > 0xFF && code <= 0xFFFF && state.Extra.insert(static_cast<ImWchar>(code)).second)
            state.IsAtlasStale = true;
    }
    return text;
}

std::string Text(std::string_view text) { return std::string(Seen(text)); }

// Builds the atlas anew from both faces and makes a texture of it. ImGui locks its fonts between
// NewFrame and Render, so this must run before NewFrame.
void BuildAtlas() {
    State& state = Get();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // At a font scale of 1.5 the glyphs are 21 pixels high. FontGlobalScale below brings them back
    // to 14 units, and Keep scales them up again.
    const float pixels = std::round(FontUnits * state.FontScale);
    ImFontConfig config;
    // The strings in State own the bytes. Otherwise ImGui would free them itself when the fonts
    // are cleared.
    config.FontDataOwnedByAtlas = false;
    // The files are read once and reused by later rebuilds. If the main face cannot be read,
    // ImGui's built-in font stands in and the next rebuild tries again.
    if (state.FontBytes.empty()) {
        if (auto file = Resources::ReadFile("Font/Quicksand-Medium.ttf")) state.FontBytes = std::move(file->Content);
        if (auto file = Resources::ReadFile("Font/DroidSansFallbackFull.ttf"))
            state.FallbackBytes = std::move(file->Content);
    }
    // Pairs of first and last code, ended by 0. ImGui keeps the pointer until the atlas is built,
    // so the array has to outlive the call; the same goes for the ranges below.
    static const ImWchar latin[] = {0x20, 0xFF, 0};
    if (state.FontBytes.empty())
        io.Fonts->AddFontDefault();
    else
        io.Fonts->AddFontFromMemoryTTF(state.FontBytes.data(), static_cast<int>(state.FontBytes.size()), pixels,
                                       &config, latin);
    // The fallback face holds only what the passes use: all of its Chinese would fill a huge atlas.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    // Each character becomes a range of its own, with the same first and last code.
    for (const ImWchar code : state.Extra) {
        ranges.push_back(code);
        ranges.push_back(code);
    }
    if (!ranges.empty() && !state.FallbackBytes.empty()) {
        ranges.push_back(0);
        // Adds the glyphs to the font before it, so one font serves mixed text.
        config.MergeMode = true;
        io.Fonts->AddFontFromMemoryTTF(state.FallbackBytes.data(), static_cast<int>(state.FallbackBytes.size()), pixels,
                                       &config, ranges.Data);
    }
    unsigned char* pixelsData = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixelsData, &width, &height);
    // Texture rows run upward.
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = pixelsData + 4 * (y * width + x);
            // In an image 64 rows high, ImGui's row 0 goes to row 63. Keep flips the vertical
            // texture coordinate to match.
            image.At(x, height - 1 - y) = Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    state.Atlas = Shared<Texture2D>(std::make_shared<Texture2D>(std::move(image), false));
    io.Fonts->SetTexID(state.Atlas.Get());
    io.FontGlobalScale = 1 / state.FontScale;
    state.IsAtlasStale = false;
}

// Creates the context once; later calls return at once.
void EnsureContext() {
    State& state = Get();
    if (state.Context) return;
    state.Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.WindowBorderSize = 1;
}

/// Keeps what the pass drew, in pixels from the bottom left, for the overlay to draw.
void Keep(const ImDrawData& data) {
    State& state = Get();
    state.Vertices.clear();
    state.Commands.clear();
    const float height = static_cast<float>(Screen::Height());
    const Vector2 scale = state.Scale;
    // ImGui's y runs down in units, the overlay's up in pixels: with a height of 1080 and a scale
    // of 2, y = 100 becomes 880.
    const auto toPixels = [&](float x, float y) { return Vector3(x * scale.X, height - y * scale.Y, 0); };
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& draws = *data.CmdLists[list];
        // All lists share one vertex array, but a list's indices count from its own start. With
        // 100 vertices already kept, its index 3 becomes 103, plus the command's own offset.
        const auto first = static_cast<std::uint32_t>(state.Vertices.size());
        for (const ImDrawVert& vertex : draws.VtxBuffer) {
            BatchVertex& kept = state.Vertices.emplace_back();
            kept.Position = toPixels(vertex.pos.x, vertex.pos.y);
            // ImGui packs red into the lowest byte and alpha into the highest.
            kept.Color =
                Color32(vertex.col & 0xFF, (vertex.col >> 8) & 0xFF, (vertex.col >> 16) & 0xFF, vertex.col >> 24);
            kept.Uv0 = {vertex.uv.x, 1 - vertex.uv.y, 0, 0};
        }
        for (const ImDrawCmd& command : draws.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            State::Command& kept = state.Commands.emplace_back();
            for (unsigned i = 0; i < command.ElemCount; ++i)
                kept.Indices.push_back(first + command.VtxOffset + draws.IdxBuffer[command.IdxOffset + i]);
            const Vector3 topLeft = toPixels(command.ClipRect.x, command.ClipRect.y);
            const Vector3 bottomRight = toPixels(command.ClipRect.z, command.ClipRect.w);
            // Since y is flipped, the bottom right corner gives the lower bound and the top left
            // the upper.
            kept.Clip = Rect::MinMaxRect(topLeft.X, bottomRight.Y, bottomRight.X, topLeft.Y);
        }
    }
}

void RunPasses() {
    State& state = Get();
    // Cleared before the test for passes, so that the last picture does not linger once the passes
    // are gone.
    state.Vertices.clear();
    state.Commands.clear();
    if (!Passes()) return;
    EnsureContext();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui asserts that the time step is above 0.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    // Glyphs are rasterised at the size that they are shown at, so they stay sharp.
    const float fontScale = std::max({1.0f, state.Scale.X, state.Scale.Y});
    // The tolerance keeps tiny differences in scale from causing a rebuild.
    if (state.IsAtlasStale || std::abs(fontScale - state.FontScale) > 1e-3f) {
        state.FontScale = fontScale;
        BuildAtlas();
    }
    const Vector2 screen = Screen::Size();
    const Vector2 pointer = Input::PointerPosition();
    io.DisplaySize = {screen.X / state.Scale.X, screen.Y / state.Scale.Y};
    // The pointer is measured from the bottom, ImGui's from the top: 1000 of 1080 pixels at a
    // scale of 2 gives 40 units.
    io.MousePos = {pointer.X / state.Scale.X, (screen.Y - pointer.Y) / state.Scale.Y};
    // The second test shows ImGui a button that is down for one frame even if a press has already
    // ended.
    io.MouseDown[0] = Input::IsPointerHeld() || Input::WasPointerPressed();
    io.MouseWheel = Input::ScrollDelta().Y;
    io.MouseWheelH = Input::ScrollDelta().X;
    ImGui::NewFrame();
    Passes()();
    ImGui::Render();
    Keep(*ImGui::GetDrawData());
}

void Draw(Painter& painter) {
    State& state = Get();
    // There is no atlas until the first pass has run.
    if (state.Commands.empty() || !state.Atlas) return;
    for (const State::Command& command : state.Commands) {
        // One batch per command, since each has its own clip rectangle. The indices refer to the
        // whole vertex array, so each batch gets all of it.
        TriangleBatch batch;
        batch.Vertices = state.Vertices;
        batch.Indices = command.Indices;
        batch.Texture = state.Atlas.Get();
        batch.Clip = command.Clip;
        painter.Draw(batch);
    }
}

/// Inside a row, puts the next control beside the last.
void Next() {
    State& state = Get();
    if (state.Runs.empty() || !state.Runs.back().IsRow) return;
    // The old count is tested: the first control starts the row, and later ones are placed beside
    // it.
    if (state.Runs.back().Count++ > 0) ImGui::SameLine();
}

}  // namespace

// The first call also hooks RunPasses and Draw into the frame. The static initialiser runs once,
// so further calls do not hook them again.
Multicast<void()>& Passes() {
    static Multicast<void()> passes;
    static const bool isHooked = [] {
        Frame::Subscribe(FrameStage::Layout, RunPasses);
        Graphics::Overlay() += Draw;
        return true;
    }();
    static_cast<void>(isHooked);
    return passes;
}

Vector2 Scale() { return Get().Scale; }

void SetScale(Vector2 scale) { Get().Scale = scale; }

Rect Window(int id, const Rect& rect, std::string_view title, const std::function<void()>& content) {
    // The position and size are forced in every pass, so the window moves only if the caller
    // passes the returned rectangle back in.
    ImGui::SetNextWindowPos({rect.X, rect.Y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.Width, rect.Height}, ImGuiCond_Always);
    // ImGui takes the identity from "###" onward, so the title may change while the window stays
    // the same one.
    const std::string name = Text(title) + "###" + std::to_string(id);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    Rect moved = rect;
    // DragWindow, called from the content, fills this in; clearing it keeps an earlier window's
    // drag out of this one.
    Get().PendingDrag = {};
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6, 4});
    if (ImGui::Begin(name.c_str(), nullptr, flags)) {
        // Popped before the content runs, so that child windows do not inherit the padding.
        ImGui::PopStyleVar();
        const ImVec2 titleSize = ImGui::CalcTextSize(title.data(), title.data() + title.size());
        // Centres the title: 60 units of text in a window of 200 start at 70.
        ImGui::SetCursorPos({(rect.Width - titleSize.x) / 2, 3});
        ImGui::TextUnformatted(title.data(), title.data() + title.size());
        ImGui::SetCursorPosY(22);
        content();
        moved.X += Get().PendingDrag.X;
        moved.Y += Get().PendingDrag.Y;
    } else {
        ImGui::PopStyleVar();
    }
    // ImGui wants End after Begin whatever Begin returned.
    ImGui::End();
    return moved;
}

void DragWindow(const Rect& area) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 cursor = ImGui::GetCursorPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::SetCursorPos({area.X, area.Y});
    // An area larger than the window is cut to it: a width of 10000 from x = 20 in a window of 300
    // becomes 280.
    const float width = std::min(area.Width, size.x - area.X);
    const float height = std::min(area.Height, size.y - area.Y);
    // Passing false replaces the content's clip rectangle instead of narrowing it, so the title
    // and padding can be grabbed too.
    ImGui::PushClipRect(window->Pos, {window->Pos.x + size.x, window->Pos.y + size.y}, false);
    // ImGui does not accept an invisible button of zero size.
    ImGui::InvisibleButton("#drag", {std::max(width, 1.0f), std::max(height, 1.0f)});
    ImGui::PopClipRect();
    // The item stays active while the button is held, even if the pointer leaves the area. The
    // delta is in units, like the rectangle that Window adds it to.
    if (ImGui::IsItemActive()) Get().PendingDrag = {ImGui::GetIO().MouseDelta.x, ImGui::GetIO().MouseDelta.y};
    // The drag area takes no room: the next control goes where it would have gone without it.
    ImGui::SetCursorPos(cursor);
}

bool Button(std::string_view text, float width, float height, const Color& tint) {
    // Must come before the control, because SameLine acts on the item that follows.
    Next();
    ImGui::PushStyleColor(ImGuiCol_Button, Tinted(ImGuiCol_Button, tint));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Tinted(ImGuiCol_ButtonHovered, tint));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Tinted(ImGuiCol_ButtonActive, tint));
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGuiCol_Text, tint));
    const bool pressed = ImGui::Button(Text(text).c_str(), {width, height});
    // Must match the number of colours pushed above.
    ImGui::PopStyleColor(4);
    return pressed;
}

void Label(std::string_view text, const Color& color) {
    Next();
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
    const std::string shown = Text(text);
    ImGui::TextUnformatted(shown.data(), shown.data() + shown.size());
    ImGui::PopStyleColor();
}

bool Toggle(bool isOn, std::string_view text, const Color& tint) {
    Next();
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGuiCol_Text, tint));
    ImGui::PushStyleColor(ImGuiCol_CheckMark, Tinted(ImGuiCol_CheckMark, tint));
    // Flips the local copy, which is then returned.
    ImGui::Checkbox(Text(text).c_str(), &isOn);
    ImGui::PopStyleColor(2);
    return isOn;
}

void BeginRow() {
    // Called before the push, so a nested row counts as one control of the outer row. The group
    // then lets ImGui treat it as a single item.
    Next();
    Get().Runs.push_back({true, 0});
    ImGui::BeginGroup();
}

void EndRow() {
    ImGui::EndGroup();
    Get().Runs.pop_back();
}

void FlexibleSpace() {
    Next();
    // At least 1 unit wide, even when the row has no room left.
    ImGui::Dummy({std::max(ImGui::GetContentRegionAvail().x, 1.0f), 1});
}

void BeginBox() {
    Next();
    // The frame goes behind what is drawn inside, which is only known at the end.
    ImGui::GetWindowDrawList()->ChannelsSplit(2);
    // The content goes to channel 1, leaving channel 0 for the frame.
    ImGui::GetWindowDrawList()->ChannelsSetCurrent(1);
    ImGui::BeginGroup();
    ImGui::Indent(4);
    ImGui::Dummy({0, 2});
}

void EndBox() {
    // Inside the group, so that the frame includes this margin.
    ImGui::Dummy({0, 2});
    ImGui::Unindent(4);
    ImGui::EndGroup();
    // Refers to the group just ended, so nothing may be drawn in between. The right edge comes
    // from the window instead, which makes boxes equally wide whatever they hold.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = {ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x, ImGui::GetItemRectMax().y};
    ImDrawList* draws = ImGui::GetWindowDrawList();
    draws->ChannelsSetCurrent(0);
    draws->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_FrameBg), 4);
    draws->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), 4);
    // Joins the channels in order, 0 below 1, which puts the frame behind the content.
    draws->ChannelsMerge();
}

void BeginScrollView(std::string_view id, Vector2 scroll, float height, bool isBoxed) {
    Next();
    const std::string name = std::string(id);
    ImGui::BeginChild(name.c_str(), {0, height}, isBoxed, ImGuiWindowFlags_HorizontalScrollbar);
    // The child is the current window here, so this is the key that EndScrollView stores under.
    const ImGuiID key = ImGui::GetCurrentWindow()->ID;
    // A caller that passes back the 40 it was given changes nothing; one that passes 0 instead
    // sends the view to its start.
    const Vector2* last = Get().Scrolls.Find(key);
    // Only a scroll that the caller changed is applied, so that the wheel's own is not undone.
    if (!last || *last != scroll) {
        ImGui::SetScrollX(scroll.X);
        ImGui::SetScrollY(scroll.Y);
    }
    Get().Runs.push_back({false, 0});  // A view starts a column of its own.
}

Vector2 EndScrollView() {
    Get().Runs.pop_back();
    // Read before EndChild, while the view is still the current window.
    const Vector2 scroll{ImGui::GetScrollX(), ImGui::GetScrollY()};
    Get().Scrolls.Set(ImGui::GetCurrentWindow()->ID, scroll);
    ImGui::EndChild();
    return scroll;
}

// Takes no part in the layout of windows or rows: it draws on ImGui's foreground list, above the
// windows, and cuts the text at the rectangle.
void ScreenLabel(const Rect& pixels, std::string_view text, float fontSize, const Color& color) {
    const Vector2 scale = Get().Scale;
    const std::string shown = Text(text);
    ImDrawList* draws = ImGui::GetForegroundDrawList();
    // Divides by the scale because Keep multiplies by it: at a scale of 2, pixel 100 becomes unit
    // 50 and ends at pixel 100 again.
    const ImVec2 min{pixels.X / scale.X, pixels.Y / scale.Y};
    const ImVec2 max{(pixels.X + pixels.Width) / scale.X, (pixels.Y + pixels.Height) / scale.Y};
    draws->PushClipRect(min, max, true);
    draws->AddText(ImGui::GetFont(), fontSize / scale.Y, min, ImGui::GetColorU32(ToIm(color)), shown.c_str());
    draws->PopClipRect();
}

}  // namespace Tavo::inline Engine::Gui
