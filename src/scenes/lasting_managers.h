// The managers that the loading scene creates and that then last for the whole run.
#pragma once

namespace kestrune {

class Node;

void AddLastingManagers(Node& root);

}  // namespace kestrune
