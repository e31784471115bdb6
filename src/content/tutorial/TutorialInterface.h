#pragma once

namespace content {

struct InterfaceLayers;

/// The tutorial's text bubble and pointing hand.
void AddTutorialInterface(InterfaceLayers& layers);

}  // namespace content
