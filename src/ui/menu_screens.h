#pragma once
#include "ui/design_stage.h"

#include <QTimer>

namespace velmora {
class Trainer;
}

namespace velmora::ui {

// The first screen the student sees.
class Splash_screen final : public Design_stage {
    Q_OBJECT
public:
    Splash_screen();
    void connect_to(Trainer& trainer);
};

// The exercise selection screen, the program's hub.
class Menu_screen final : public Design_stage {
    Q_OBJECT
public:
    Menu_screen();
    void connect_to(Trainer& trainer);
    QTimer* animation_timer() const { return timer_; }

private:
    QTimer* timer_;
};

} // namespace velmora::ui
