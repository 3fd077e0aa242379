#pragma once
// The message window of the countdown: a lime strip that stays above other windows and shows the message in its
// one (disabled, read-only) edit. It has no handlers; its close box hides it. Declared in Unit3.ui.
#include "ui_Unit3.h"

#include <QWidget>

class TForm3 : public QWidget, public Ui::TForm3 {
    Q_OBJECT

public:
    TForm3();
    ~TForm3() override;

    // Shows the window, not modal; centred on the screen the first time only. Does nothing while it is shown,
    // unless the window manager minimised it: then it comes back as it was.
    void showMessageWindow();
};
