#pragma once

namespace content {

struct InterfaceLayers;

/// The special event's invitation, button, task panel, chest and failure panel.
void AddEventScreens(InterfaceLayers& layers);

}  // namespace content
