#pragma once

#include "menus/dialog/speakers.h"
#include "menus/widgets.h"

namespace sorvane {

// The speaker's picture in the dialog box. At rest it blinks now and then.
class Portrait final : public ScreenPicture {
public:
    explicit Portrait(const Speaker& first = speakers::tovrik)
        : ScreenPicture(first.rest, "portrait"), speaker(&first) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    void present(const Speaker& next);
    void set_speaking(bool now);
    bool speaking() const { return shows(speaker->speak); }

private:
    const Speaker* speaker;
    Timer blink_timer;
};

} // namespace sorvane
