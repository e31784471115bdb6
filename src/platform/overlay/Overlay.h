#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/System.h"
#include "platform/overlay/Gizmos.h"

class GameObject;
class OverlayLayer;
struct ImGuiContext;

/// The developer overlay: the log, the scene tree with an inspector, gizmos, and commands that the game offers.
/// Until `Enable` it draws nothing and takes no input. A button in the corner, or F1, opens its panel.
class Overlay : public System<Overlay> {
public:
    ~Overlay() override;

    void Enable();
    bool IsEnabled() const { return context; }
    bool IsOpen() const { return open; }
    void Close() { open = false; }
    /// They are off at first, so that they do not clutter ordinary play.
    void ShowGizmos() { showGizmos = true; }

    /// Adds a button to the panel's first page.
    void AddCommand(std::string label, Action action);
    /// Puts an object in the inspector.
    void Select(Ref<GameObject> object);

    /// What the enabled components asked to have drawn in the last frame.
    const Gizmos& LastGizmos() const { return gizmos; }

    /// Where a touch would reach the button, page tab or scene-tree row with that label, for scripted players.
    std::optional<Vec2> TouchPoint(const std::string& label) const;

    void Run(Phase phase) override;

private:
    struct Command {
        std::string label;
        Action action;
    };

    class PanelInspector;

    /// A button, noted for `TouchPoint`. A width of 0 fits the label, and one of -1 the panel.
    bool Button(const std::string& label, float width = 0);
    void NoteLastControl(const std::string& label);
    void Page(const char* title, bool bringForward, const Action& draw);
    void FeedInput();
    void DrawGizmos();
    void DrawToggle();
    void DrawPanel();
    void DrawCommands();
    void DrawTree(GameObject& object);
    void DrawInspector();
    void DrawLog();

    ImGuiContext* context = nullptr;
    Ref<OverlayLayer> layer;
    std::vector<Command> commands;
    /// Presses are carried out after the panel is drawn, since they may change what it is walking over.
    std::vector<Action> pressed;
    Ref<GameObject> selected;
    /// The object that the inspector showed last; another starts at the top.
    Ref<GameObject> scrolledFor;
    Gizmos gizmos;
    /// Where the overlay's windows were in the last frame, in screen pixels.
    std::vector<Rect> covered;
    std::map<std::string, Vec2> touchPoints;
    bool wasHeld = false;
    bool open = false;
    bool showInspector = false;
    bool showGizmos = false;
    bool showLevel[3] = {true, true, true};
};
