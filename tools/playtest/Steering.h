#pragma once

class Player;

/// Where across the road a careful player wants the alien to be, given what lies ahead of it.
float ChooseRoadX(const Player& alien);
