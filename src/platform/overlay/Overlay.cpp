/*
 * Draws the developer overlay with Dear ImGui: gizmos in the background, a toggle button, and a
 * panel with pages for commands, scenes, the selected object and the log. Nothing is drawn until
 * Enable has made the context; after that, Run performs one whole ImGui frame in the Effects
 * phase. While drawing, it records in `covered` the areas its windows take, which decide what
 * input is captured, and in `touchPoints` where labelled controls lie. The game counts pixels from
 * the bottom and ImGui from the top, so positions are flipped between the two.
 */
#include "platform/overlay/Overlay.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/core/Time.h"
#include "platform/core/TypeName.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/overlay/Inspector.h"
#include "platform/overlay/OverlayLayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace {

/// The share of the screen's height that the panel takes, from the bottom.
constexpr float PanelShare = 0.45f;

// The number of the engine's key doubles as ImGui's key index, in KeyMap and in KeysDown alike, so
// it has to fit within the KeysDown array.
constexpr std::pair<ImGuiKey_, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},   {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_Tab, Key::Tab},
};

// On a screen 960 high, a point 100 above the bottom comes out as 860 below the top.
ImVec2 FromTop(Vec2 screen) { return {screen.x, float(Screen::Height()) - screen.y}; }
ImU32 Packed(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

// Works only between Begin and End, as it asks for the current window. On a screen 960 high, a
// window 432 high that starts 528 below the top gives an area from 0 to 432, counted from the
// bottom.
Rect CurrentWindowArea() {
    ImVec2 corner = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    float top = float(Screen::Height()) - corner.y;
    return {{corner.x, top - size.y}, {corner.x + size.x, top}};
}

}  // namespace

// Turns an Inspector's fields into ImGui widgets, which edit the caller's value in place. It draws
// into whatever window is current, so it is of use only while a page is being drawn. Buttons go
// through the overlay's own Button, which records their touch points.
class Overlay::PanelInspector final : public Inspector {
public:
    bool Button(std::string_view label) override { return Overlay::Get().Button(std::string(label)); }
    bool Field(std::string_view label, bool& value) override { return ImGui::Checkbox(Id(label), &value); }
    bool Field(std::string_view label, int& value) override { return ImGui::InputInt(Id(label), &value); }
    bool Field(std::string_view label, float& value) override { return ImGui::DragFloat(Id(label), &value, DragStep); }
    bool Field(std::string_view label, double& value) override { return ImGui::InputDouble(Id(label), &value, 1, 100, "%g"); }
    bool Field(std::string_view label, std::string& value) override { return ImGui::InputText(Id(label), &value); }
    bool Field(std::string_view label, Vec2& value) override { return ImGui::DragFloat2(Id(label), &value.x, DragStep); }
    bool Field(std::string_view label, Vec3& value) override { return ImGui::DragFloat3(Id(label), &value.x, DragStep); }

    bool Field(std::string_view label, Color& value) override {
        Vec4 channels = value.ToVec4();
        bool changed = ImGui::ColorEdit4(Id(label), &channels.x);
        value = {channels.r, channels.g, channels.b, channels.a};
        return changed;
    }

    bool Choice(std::string_view label, int& index, const std::vector<std::string_view>& names) override {
        std::string list;
        // Combo wants its items separated by zeros and an empty one at the end. "Off" and "On"
        // become "Off\0On\0", and the string's own terminator closes the list.
        for (std::string_view name : names) list.append(name).push_back('\0');
        return ImGui::Combo(Id(label), &index, list.c_str());
    }

    void Show(std::string_view label, std::string_view text) override {
        // Passing the text as an argument keeps a percent sign in it from being read as a format.
        ImGui::LabelText(Id(label), "%s", std::string(text).c_str());
    }

private:
    static constexpr float DragStep = 0.05f;

    // A string_view need not end in a zero, so the label is copied first. The pointer holds until
    // the next call, which is long enough for one widget.
    const char* Id(std::string_view label) { return (terminated = label).c_str(); }

    std::string terminated;
};

Overlay::~Overlay() {
    if (context) ImGui::DestroyContext(context);
}

// A second call changes nothing, so there is one context and one layer.
void Overlay::Enable() {
    if (context) return;
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Otherwise ImGui would save its window layout to a file in the working directory.
    io.IniFilename = nullptr;
    for (auto [slot, key] : EditingKeys) io.KeyMap[slot] = int(key);
    ImGui::GetStyle().FramePadding = {6, 5};
    ImGui::GetStyle().FrameRounding = 3;
    // Opaque, so that they read over a bright game.
    ImGui::GetStyle().Colors[ImGuiCol_Button] = {0.16f, 0.31f, 0.53f, 1};
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1;

    layer = Scenes::Persistent().CreateObject("Overlay").Add<OverlayLayer>();
    // An open popup, such as a combo's list, can reach beyond the windows in `covered`, so while
    // one is open every position is captured.
    Input::SetCapture(this, [this](Vec2 position) {
        return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup) ||
               std::ranges::any_of(covered, [&](Rect area) { return area.Contains(position); });
    });
}

void Overlay::AddCommand(std::string label, Action action) { commands.push_back({std::move(label), std::move(action)}); }

void Overlay::Select(Ref<GameObject> object) {
    selected = object;
    showInspector = true;
}

// Empty when no control of that name was drawn in the latest overlay frame, or when its middle was
// clipped, for instance by scrolling.
std::optional<Vec2> Overlay::TouchPoint(const std::string& label) const {
    const auto found = touchPoints.find(label);
    return found == touchPoints.end() ? std::nullopt : std::optional(found->second);
}

// Must directly follow the control, because ImGui reports the rectangle of the last item. When
// several visible controls share a label, emplace keeps the first.
void Overlay::NoteLastControl(const std::string& label) {
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    const ImVec2 middle((low.x + high.x) / 2, (low.y + high.y) / 2);
    if (ImGui::IsRectVisible(middle, middle)) touchPoints.emplace(label, Vec2(middle.x, Screen::Size().y - middle.y));
}

// A width of 0 fits the label, and a negative one stretches the button towards the right edge.
bool Overlay::Button(const std::string& label, float width) {
    const bool isPressed = ImGui::Button(label.c_str(), {width, 0});
    NoteLastControl(label);
    return isPressed;
}

// The tab itself is noted even while its page is hidden, so that it can be found and pressed.
// EndChild is due whatever BeginChild returned, but EndTabItem only when the tab is shown.
void Overlay::Page(const char* title, bool bringForward, const Action& draw) {
    const bool isShown = ImGui::BeginTabItem(title, nullptr, bringForward ? ImGuiTabItemFlags_SetSelected : 0);
    NoteLastControl(title);
    if (!isShown) return;
    if (ImGui::BeginChild(title)) draw();
    ImGui::EndChild();
    ImGui::EndTabItem();
}

// Input has to be fed before NewFrame, which works out from it what is hovered and pressed. The
// toggle is drawn before the panel, so a press on it opens or closes the panel in the same frame.
void Overlay::Run(Phase phase) {
    if (phase != Phase::Effects || !context) return;
    if (Input::KeyDown(Key::F1)) open = !open;

    FeedInput();
    ImGui::NewFrame();
    covered.clear();
    touchPoints.clear();
    DrawGizmos();
    DrawToggle();
    if (open) DrawPanel();
    ImGui::Render();

    // Commands run after the ImGui frame is finished, so one that changes scenes or objects does
    // not do so while they are being walked and drawn.
    for (const Action& action : std::exchange(pressed, {})) action();
}

void Overlay::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // Whole steps only: a width of 540 gives 1 and 1080 gives 2, while anything narrower stays at
    // 1.
    io.FontGlobalScale = std::max(1.f, std::round(Screen::Size().x / 540));
    // ImGui insists on a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = FromTop(Input::MousePosition());
    // A finger does not hover before it lands, and some controls take a press only after a frame of hovering.
    io.MouseDown[0] = std::exchange(wasHeld, Input::CapturedHeld());
    io.MouseWheel = Input::MouseWheel();
    io.KeyCtrl = Input::KeyHeld(Key::Control);
    for (auto [slot, key] : EditingKeys) io.KeysDown[int(key)] = Input::KeyHeld(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void Overlay::DrawGizmos() {
    gizmos = {};
    if (!showGizmos) return;
    for (Ref<Component> component : FindComponents<Component>())
        if (component->IsActiveAndEnabled()) Guarded("a gizmo", [&] { component->DrawGizmos(gizmos); });

    ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
    // Labels are placed in screen pixels, so they are drawn even when there is no main camera.
    for (const auto& label : gizmos.labels)
        canvas.AddText(nullptr, label.fontSize, {label.position.x, label.position.y}, Packed(label.color), label.text.c_str());

    Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const auto& line : gizmos.lines) {
        Vec3 from = camera->WorldToScreenPoint(line.from), to = camera->WorldToScreenPoint(line.to);
        // A line with one end behind the camera is left out whole, since the projection of that
        // end would be meaningless.
        if (from.z > 0 && to.z > 0) canvas.AddLine(FromTop(from), FromTop(to), Packed(line.color), 2);
    }
    for (const auto& sphere : gizmos.spheres) {
        Vec3 center = camera->WorldToScreenPoint(sphere.center);
        // The radius in pixels comes from projecting a second point, one radius to the camera's
        // right. A center at x 300 and an edge at 340 give 40.
        Vec3 edge = camera->WorldToScreenPoint(sphere.center + camera->Owner().Right() * sphere.radius);
        if (center.z > 0) canvas.AddCircleFilled(FromTop(center), std::abs(edge.x - center.x), Packed(sphere.color), 16);
    }
}

void Overlay::DrawToggle() {
    // The pivot {0, 1} puts the window's lower left corner here, so the button sits right on top
    // of the panel's place, whether that is open or not.
    ImGui::SetNextWindowPos({0, Screen::Size().y * (1 - PanelShare)}, ImGuiCond_Always, {0, 1});
    ImGui::Begin("Toggle", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    if (Button(open ? "Hide" : "Dev")) open = !open;
    covered.push_back(CurrentWindowArea());
    ImGui::End();
}

void Overlay::DrawPanel() {
    ImGui::SetNextWindowPos({0, Screen::Size().y * (1 - PanelShare)});
    ImGui::SetNextWindowSize({Screen::Size().x, Screen::Size().y * PanelShare});
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
    covered.push_back(CurrentWindowArea());
    if (ImGui::BeginTabBar("Pages")) {
        // Taken before the pages are drawn. A click in the scene tree sets it again later in this
        // frame, so the Inspector comes forward in the next one.
        bool inspectorWanted = std::exchange(showInspector, false);
        Page("Tools", false, [&] { DrawCommands(); });
        Page("Scenes", false, [&] {
            for (Ref<Scene> scene : Scenes::Loaded()) {
                if (!ImGui::CollapsingHeader(scene->Name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
                for (GameObject* root : scene->Roots()) DrawTree(*root);
            }
        });
        Page("Inspector", inspectorWanted, [&] {
            // A newly picked object is shown from its top; the same one keeps its scroll position
            // from frame to frame.
            if (std::exchange(scrolledFor, selected) != selected) ImGui::SetScrollY(0);
            DrawInspector();
        });
        Page("Log", false, [&] { DrawLog(); });
        ImGui::EndTabBar();
    }
    ImGui::End();
}

void Overlay::DrawCommands() {
    ImGui::Checkbox("Gizmos and labels", &showGizmos);
    // The action is only queued here, and Run carries it out.
    for (const Command& command : commands)
        if (Button(command.label, -1)) pressed.push_back(command.action);
}

void Overlay::DrawTree(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected == &object) flags |= ImGuiTreeNodeFlags_Selected;

    // The nodes share the label "object", so the instance's number tells them apart. Siblings may
    // have the same name, and a renamed object stays unfolded.
    ImGui::PushID(object.InstanceId());
    ImGui::PushStyleColor(ImGuiCol_Text,
                          ImGui::GetStyleColorVec4(object.IsActiveInHierarchy() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
    bool unfolded = ImGui::TreeNodeEx("object", flags, "%s", object.Name().c_str());
    ImGui::PopStyleColor();
    NoteLastControl(object.Name());
    // A click on the arrow folds or unfolds the node without selecting it.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) Select(object);
    if (unfolded) {
        for (GameObject* child : object.Children()) DrawTree(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void Overlay::DrawInspector() {
    if (!selected) return ImGui::TextDisabled("Pick an object on the Scenes page.");
    GameObject& object = *selected;
    PanelInspector inspector;

    // Here and below, the widget edits a copy, and the setter is called only when the value was
    // changed.
    if (bool active = object.IsActiveSelf(); inspector.Field(object.Path(), active)) object.SetActive(active);
    if (Vec3 position = object.LocalPosition(); inspector.Field("Position", position)) object.SetLocalPosition(position);
    if (Vec3 angles = object.LocalEuler(); inspector.Field("Rotation", angles)) object.SetLocalEuler(angles);
    if (Vec3 scale = object.LocalScale(); inspector.Field("Scale", scale)) object.SetLocalScale(scale);

    object.ForEachComponent<Component>([&](Component& component) {
        // Keeps equal labels apart, as when an object has two components of one type.
        ImGui::PushID(component.InstanceId());
        ImGui::Separator();
        if (bool enabled = component.IsEnabled(); inspector.Field(TypeName(typeid(component)), enabled))
            component.SetEnabled(enabled);
        ImGui::Indent();
        Guarded("an inspector", [&] { component.Inspect(inspector); });
        ImGui::Unindent();
        ImGui::PopID();
    });
}

void Overlay::DrawLog() {
    constexpr const char* names[] = {"Info", "Warnings", "Errors"};
    constexpr Color colors[] = {Color::White, Color::Yellow, Color::Hex(0xFF5A5F)};
    // The level indexes the names, the colors and `showLevel` alike, so their order must match the
    // values of the log's levels.
    for (int level = 0; level < 3; ++level) {
        ImGui::Checkbox(names[level], &showLevel[level]);
        ImGui::SameLine();
    }
    if (Button("Clear")) Log::ClearHistory();

    ImGui::BeginChild("Lines");
    for (const LogEntry& entry : Log::History()) {
        if (!showLevel[int(entry.level)]) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, Packed(colors[int(entry.level)]));
        ImGui::TextWrapped("%s", entry.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only while the view is at the bottom, so someone who has scrolled up to
    // read is not pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}
