// Components without behaviour, which only mark objects of the scenes.
#pragma once

#include "engine/scene/component.hpp"

namespace tb {

class GameMain : public Component {};
class GameContainer : public Component {};
class GameCoreSell : public Component {};

}  // namespace tb
