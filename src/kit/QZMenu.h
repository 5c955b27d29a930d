// A menu that lets the touches it follows go on to the listeners behind it, so that the grid chooser can still
// scroll under its cells.
#pragma once

#include <vector>

#include "engine/widgets/Menu.h"

class QZMenu : public engine::Menu {
public:
    [[nodiscard]] static QZMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    void registerWithTouchDispatcher() override;
};
